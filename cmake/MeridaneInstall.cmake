# What `cmake --install` lays out, under GNUInstallDirs:
#
#   bin/pelmira, bin/orlavo           the command line; the workbench's launcher
#   LIBDIR/libpelmira.so.1            the library, with its CMake package and pelmira.pc
#   LIBDIR/libpelmira_sqlite.so       the SQLite extension (bindings/sqlite/)
#   include/pelmira.h                 its header, with pelmira_version.h
#   LIBEXECDIR/orlavo/                the workbench as it expects to be installed: the program,
#                                     its form layer, the About module, Orlavo.Ini naming them
#                                     by bare name, and a link to the library
#   share/                            man page, bash completion, menu entry, icon, README
#
# Every path inside the tree is relative, so the tree runs from a DESTDIR as well.
include(CMakePackageConfigHelpers)

set(MERIDANE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Pelmira)
set(MERIDANE_INSTALL_ORLAVODIR ${CMAKE_INSTALL_LIBEXECDIR}/orlavo)

install(TARGETS pelmira pelmira_headers EXPORT PelmiraTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT PelmiraTargets NAMESPACE Pelmira:: DESTINATION ${MERIDANE_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/PelmiraConfig.cmake.in
  ${PROJECT_BINARY_DIR}/cmake/PelmiraConfig.cmake
  INSTALL_DESTINATION ${MERIDANE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cmake/PelmiraConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cmake/PelmiraConfig.cmake
              ${PROJECT_BINARY_DIR}/cmake/PelmiraConfigVersion.cmake
        DESTINATION ${MERIDANE_INSTALL_CMAKEDIR})

# pelmira.pc names the prefix the files land under, which `cmake --install --prefix` and CPack
# decide only at install time; so it is written then.
install(CODE "
  set(pc_version \"${PROJECT_VERSION}\")
  set(pc_libdir \"${CMAKE_INSTALL_LIBDIR}\")
  set(pc_includedir \"${CMAKE_INSTALL_INCLUDEDIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/pelmira.pc.in\"
                 \"${PROJECT_BINARY_DIR}/packaging/pelmira.pc\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/packaging/pelmira.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS pelmira_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/bash-completion/pelmira
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES README.md data/holidays-sample.csv DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(MERIDANE_MAN_PAGES "")
find_program(MERIDANE_HELP2MAN help2man)
find_program(MERIDANE_GZIP gzip)
if(MERIDANE_HELP2MAN AND MERIDANE_GZIP)
  set(man_page ${PROJECT_BINARY_DIR}/packaging/pelmira.1)
  set(man_routines ${PROJECT_BINARY_DIR}/packaging/pelmira-routines.h2m)
  add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${PROJECT_SOURCE_DIR}/packaging/man-routines.sh $<TARGET_FILE:pelmira_cli>
            ${man_routines}
    COMMAND ${MERIDANE_HELP2MAN} --no-info --section=1 --include=${man_routines}
            "--name=call the Pelmira date and time routines" --output=${man_page}
            $<TARGET_FILE:pelmira_cli>
    COMMAND ${MERIDANE_GZIP} -9nf ${man_page}
    DEPENDS pelmira_cli pelmira ${PROJECT_SOURCE_DIR}/packaging/man-routines.sh
    COMMENT "Writing the pelmira man page from its --help and --list"
    VERBATIM)
  add_custom_target(pelmira_man ALL DEPENDS ${man_page}.gz)
  install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(MERIDANE_MAN_PAGES ${CMAKE_INSTALL_MANDIR}/man1/pelmira.1.gz)
else()
  message(STATUS "help2man or gzip not found: no man page for pelmira")
endif()

if(MERIDANE_GUI)
  # The workbench reads Orlavo.Ini in its working directory and opens the modules it names
  # there, so they share one folder; the program and the About module find the form layer
  # beside them.
  set_target_properties(quisset PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS orlavo RUNTIME DESTINATION ${MERIDANE_INSTALL_ORLAVODIR})
  install(TARGETS meridane_forms LIBRARY DESTINATION ${MERIDANE_INSTALL_ORLAVODIR} NAMELINK_SKIP)
  install(TARGETS quisset LIBRARY DESTINATION ${MERIDANE_INSTALL_ORLAVODIR})
  install(FILES packaging/Orlavo.Ini DESTINATION ${MERIDANE_INSTALL_ORLAVODIR})

  # The library itself stays in LIBDIR, where every other caller finds it; the workbench's
  # folder links to it.
  cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR
             BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}/${MERIDANE_INSTALL_ORLAVODIR}
             OUTPUT_VARIABLE orlavo_to_libdir)
  set(library_link ${PROJECT_BINARY_DIR}/packaging/orlavo-folder/libpelmira.so.1)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/orlavo-folder)
  file(CREATE_LINK ${orlavo_to_libdir}/libpelmira.so.${PROJECT_VERSION_MAJOR} ${library_link}
       SYMBOLIC)
  install(FILES ${library_link} DESTINATION ${MERIDANE_INSTALL_ORLAVODIR})

  set(orlavo_from_bin ${CMAKE_INSTALL_PREFIX}/${MERIDANE_INSTALL_ORLAVODIR})
  cmake_path(RELATIVE_PATH orlavo_from_bin BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR})
  configure_file(packaging/orlavo.in ${PROJECT_BINARY_DIR}/packaging/orlavo @ONLY)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/orlavo DESTINATION ${CMAKE_INSTALL_BINDIR})

  include(cmake/MeridaneDesktop.cmake)
endif()

# What the install holds, for the checks that stage it (tests/install/, scripts/package).
string(JOIN " " layout_extras ${MERIDANE_MAN_PAGES} ${MERIDANE_DESKTOP_FILES})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/layout.sh CONTENT [[
version=@PROJECT_VERSION@
soversion=@PROJECT_VERSION_MAJOR@
bindir=@CMAKE_INSTALL_BINDIR@
libdir=@CMAKE_INSTALL_LIBDIR@
includedir=@CMAKE_INSTALL_INCLUDEDIR@
datadir=@CMAKE_INSTALL_DATADIR@
docdir=@CMAKE_INSTALL_DOCDIR@
orlavodir=@MERIDANE_INSTALL_ORLAVODIR@
gui=@MERIDANE_GUI@
extras="@layout_extras@"
]] @ONLY)
