# Run by cpack once the game is in the folder to be packed: signs the program there, before the installer holds it,
# or says that nothing is signed.
execute_process(COMMAND ${CPACK_SIGN_TOOL} --announce COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CPACK_SIGN_TOOL} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/bin/pemma-zindle.exe
                COMMAND_ERROR_IS_FATAL ANY)
