# The third-party notices that ship beside murmurine.exe, written from what
# its link really put into it: the link map, traced through Qt's build tree to
# the sources compiled and matched against Qt's attribution files, and the
# toolchain's runtime pieces (tools/notices). Sets MURMURINE_NOTICES (the
# file, in the release's inputs), MURMURINE_NOTICES_WRITTEN (the same, as
# written: what the installer and the zip depend on, as the copy keeps one
# time through rebuilds), MURMURINE_NOTICES_NAME (its name as it ships), MURMURINE_COMPONENTS (the list of components, for the SBOM),
# MURMURINE_LINK_MAP (the program's link map) and MURMURINE_LICENCE_PAGE (the
# installer's licence page, which names the notices).

# scripts/windows-qt records where this Qt came from beside it.
get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
include(${qt_prefix}/murmurine-origin.cmake OPTIONAL RESULT_VARIABLE qt_origin)
if(NOT qt_origin)
    message(FATAL_ERROR "${qt_prefix} has no murmurine-origin.cmake: run scripts/windows-qt, "
        "which records where its Qt's source and build trees are")
endif()

set(MURMURINE_LINK_MAP ${PROJECT_BINARY_DIR}/murmurine.map)
target_link_options(murmurine PRIVATE LINKER:-Map=${MURMURINE_LINK_MAP})

set(MURMURINE_NOTICES_NAME THIRD-PARTY-NOTICES.txt)
set(MURMURINE_NOTICES ${release_inputs}/${MURMURINE_NOTICES_NAME})
set(MURMURINE_NOTICES_WRITTEN ${PROJECT_BINARY_DIR}/${MURMURINE_NOTICES_NAME})
set(MURMURINE_COMPONENTS ${PROJECT_BINARY_DIR}/components.json)
set(MURMURINE_SOURCE_ARCHIVE ${PROJECT_NAME}-${PROJECT_VERSION}-source.tar.gz)
# Qt's Debian source package: the .dsc and the files it names.
file(GLOB qt_dsc ${MURMURINE_QT_SOURCE_PACKAGE}/*.dsc)
file(STRINGS ${qt_dsc} qt_source_files REGEX "^ [0-9a-f]+ [0-9]+ [^ ]+$")
list(TRANSFORM qt_source_files REPLACE "^ [0-9a-f]+ [0-9]+ " "")
list(REMOVE_DUPLICATES qt_source_files)
get_filename_component(qt_dsc ${qt_dsc} NAME)
list(PREPEND qt_source_files ${qt_dsc})
get_filename_component(qt_source_package_folder ${MURMURINE_QT_SOURCE_PACKAGE} NAME)
get_filename_component(qt_source_tree_folder ${MURMURINE_QT_SOURCE_TREE} NAME)
# For scripts/release-sources, which ships the program's source and Qt's
# beside the program, the bill of materials and the release's check of them,
# a line each: the program's source archive, the folder of Qt's Debian source
# package, the tree unpacked from it, and the package's files.
string(REPLACE ";" "\n" qt_source_lines "${qt_source_files}")
file(WRITE ${PROJECT_BINARY_DIR}/release-sources.txt "${MURMURINE_SOURCE_ARCHIVE}\n"
    "${MURMURINE_QT_SOURCE_PACKAGE}\n${MURMURINE_QT_SOURCE_TREE}\n${qt_source_lines}\n")

set(notices_tool ${PROJECT_SOURCE_DIR}/tools/notices)
file(GLOB notices_tool_files ${notices_tool}/*.py ${notices_tool}/*.json)
add_custom_command(OUTPUT ${MURMURINE_COMPONENTS}
    COMMAND ${notices_tool}/components.py ${MURMURINE_LINK_MAP} ${PROJECT_BINARY_DIR}
            ${qt_prefix} ${MURMURINE_QT_BUILD_TREE} ${MURMURINE_QT_SOURCE_TREE}
            ${MURMURINE_COMPONENTS}
    DEPENDS murmurine ${notices_tool_files}
    COMMENT "Listing the components linked into murmurine.exe"
    VERBATIM)
add_custom_command(OUTPUT ${MURMURINE_NOTICES_WRITTEN} ${MURMURINE_NOTICES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${release_inputs}
    COMMAND ${notices_tool}/notices.py ${MURMURINE_COMPONENTS}
            ${MURMURINE_NOTICES_WRITTEN} --program ${PROJECT_NAME} --version ${PROJECT_VERSION}
            --licence-file ${MURMURINE_LICENSE_NAME} --source-archive ${MURMURINE_SOURCE_ARCHIVE}
            --qt-source-package-folder ${qt_source_package_folder}
            --qt-source-tree-folder ${qt_source_tree_folder} --qt-source-files ${qt_source_files}
    COMMAND ${CMAKE_COMMAND} -E copy ${MURMURINE_NOTICES_WRITTEN} ${MURMURINE_NOTICES}
    COMMAND ${MURMURINE_CHMOD} 0644 ${MURMURINE_NOTICES}
    COMMAND ${MURMURINE_TOUCH} -d @${MURMURINE_SOURCE_DATE_EPOCH} ${MURMURINE_NOTICES}
    DEPENDS ${MURMURINE_COMPONENTS} ${notices_tool_files}
    COMMENT "Writing the third-party notices"
    VERBATIM)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE MURMURINE_LICENSE_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(MURMURINE_LICENCE_PAGE ${CMAKE_CURRENT_BINARY_DIR}/licence-page.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/licence-page.txt.in ${MURMURINE_LICENCE_PAGE} @ONLY)
