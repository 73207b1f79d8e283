# cmake -DBUILD=DIR -DSTAGE=DIR -P stage.cmake: a fresh install of the build DIR into the
# DESTDIR STAGE, as a packager stages one.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} COMMAND_ERROR_IS_FATAL ANY)
