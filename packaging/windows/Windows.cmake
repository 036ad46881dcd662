# The Windows installer, made with NSIS from the built program.

find_program(MURMURINE_MAKENSIS makensis)
if(MURMURINE_MAKENSIS)
    set(MURMURINE_INSTALLER ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-setup.exe)
    # makensis stores each packed file's time: it packs copies carrying the
    # build's time instead of the link's and the checkout's.
    set(installer_inputs ${CMAKE_CURRENT_BINARY_DIR}/installer-inputs)
    file(MAKE_DIRECTORY ${installer_inputs})
    set(MURMURINE_EXE ${installer_inputs}/murmurine.exe)
    set(MURMURINE_LICENSE ${installer_inputs}/LICENSE)
    find_program(MURMURINE_TOUCH touch REQUIRED)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsi.in installer.nsi.configured @ONLY)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
        INPUT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi.configured)
    add_custom_command(OUTPUT ${MURMURINE_INSTALLER}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:murmurine> ${PROJECT_SOURCE_DIR}/LICENSE
                ${installer_inputs}
        COMMAND ${MURMURINE_TOUCH} -d @${MURMURINE_SOURCE_DATE_EPOCH} ${MURMURINE_EXE} ${MURMURINE_LICENSE}
        COMMAND ${MURMURINE_MAKENSIS} -V2 -WX ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
        DEPENDS murmurine ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi ${PROJECT_SOURCE_DIR}/LICENSE
        COMMENT "Making the installer"
        VERBATIM)
    add_custom_target(murmurine_installer ALL DEPENDS ${MURMURINE_INSTALLER})
    set(MURMURINE_INSTALLER ${MURMURINE_INSTALLER} PARENT_SCOPE)
endif()
