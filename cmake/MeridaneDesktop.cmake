# The workbench's menu entry and icon, where the desktop looks for them. Until frontend/
# holds them, the install has neither. MERIDANE_DESKTOP_FILES lists what is installed.
set(MERIDANE_DESKTOP_FILES "")
set(desktop_entry ${PROJECT_SOURCE_DIR}/frontend/orlavo.desktop)
set(desktop_icon ${PROJECT_SOURCE_DIR}/frontend/orlavo.svg)
if(EXISTS ${desktop_entry})
  install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  list(APPEND MERIDANE_DESKTOP_FILES ${CMAKE_INSTALL_DATADIR}/applications/orlavo.desktop)
endif()
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(EXISTS ${desktop_icon})
  install(FILES ${desktop_icon} DESTINATION ${icon_dir})
  list(APPEND MERIDANE_DESKTOP_FILES ${icon_dir}/orlavo.svg)
endif()
