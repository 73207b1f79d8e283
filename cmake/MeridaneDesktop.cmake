# The workbench's menu entry and icon, where the desktop looks for them. MERIDANE_DESKTOP_FILES
# lists what is installed, for the install tests.
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${PROJECT_SOURCE_DIR}/frontend/orlavo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/frontend/orlavo.png DESTINATION ${icon_dir})
set(MERIDANE_DESKTOP_FILES ${CMAKE_INSTALL_DATADIR}/applications/orlavo.desktop
                           ${icon_dir}/orlavo.png)
