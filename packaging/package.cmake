# The Debian package: everything `cmake --install` lays out, in one package. Its run-time
# dependencies are read off the binaries by dpkg-shlibdeps; the library's shlibs entry lets
# other packages depend on it the same way. scripts/package configures for /usr, where the
# library lands in the multiarch directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME meridane)
set(CPACK_PACKAGE_VENDOR Meridane)
set(CPACK_PACKAGE_CONTACT "Meridane <packages@meridane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "date and time routines with a command line and a workbench")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelmira (libpelmira.so.1) answers twenty-two questions about dates and times
behind a C ABI: month, quarter and year boundaries and shifts, Easter Sunday,
week numbers, working days less a holiday table, decimal and 24-hour time,
dates in words. The package holds the library with its header, CMake package
and pkg-config file; the SQLite extension, which makes every routine an SQL
function; the pelmira command line, which calls any routine and keeps the
holiday table; and Orlavo, the Qt workbench, with its About module.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.meridane.example)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shlibs entry names the public library alone: CPack's own would list the workbench's
# private form layer too. CPack adds the ldconfig calls for a library in /usr/lib itself.
configure_file(${CMAKE_CURRENT_LIST_DIR}/shlibs.in ${PROJECT_BINARY_DIR}/packaging/shlibs @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/shlibs)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
