# What a Windows release ships beside murmurine.exe: the installer, made
# with NSIS, the portable zip, and the winget and Scoop manifests that point
# at both.

find_program(MURMURINE_MAKENSIS makensis)
find_program(MURMURINE_ZIP zip)
if(NOT MURMURINE_MAKENSIS OR NOT MURMURINE_ZIP)
    return()
endif()
# Where the release's files are downloaded from, as the manifests give it:
# the release's page of downloads on the project's home, unless the build
# names another. Worked out on every configure, so that a new version names
# its own page in a build tree made for an older one.
set(MURMURINE_DOWNLOAD_URL_OVERRIDE "" CACHE STRING
    "Where the release's files are downloaded from (empty: the release's downloads on the project's home)")
if(MURMURINE_DOWNLOAD_URL_OVERRIDE)
    set(download_url ${MURMURINE_DOWNLOAD_URL_OVERRIDE})
else()
    set(download_url ${PROJECT_HOMEPAGE_URL}/releases/download/v${PROJECT_VERSION})
endif()

set(MURMURINE_INSTALLER ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-setup.exe)
set(MURMURINE_PORTABLE_ZIP ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-portable.zip)
set(MURMURINE_MANIFEST_DIR ${PROJECT_BINARY_DIR}/manifests)

# The files both ship, under the names they ship with. makensis and zip store
# each file's time, and zip its mode: the copies carry the build's time and
# one mode instead of the link's and the checkout's.
set(release_inputs ${CMAKE_CURRENT_BINARY_DIR}/release-inputs)
set(MURMURINE_PROGRAM murmurine.exe)
set(MURMURINE_EXE ${release_inputs}/${MURMURINE_PROGRAM})
set(MURMURINE_LICENSE_NAME LICENSE.txt)
set(MURMURINE_LICENSE ${release_inputs}/${MURMURINE_LICENSE_NAME})
find_program(MURMURINE_TOUCH touch REQUIRED)
find_program(MURMURINE_CHMOD chmod REQUIRED)
# The copies' times are the build's, older than what is made from them: a
# stamp of when they were made tells Ninja to make the installer and the zip
# again.
set(release_inputs_made ${release_inputs}/made)
add_custom_command(OUTPUT ${MURMURINE_EXE} ${MURMURINE_LICENSE} ${release_inputs_made}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${release_inputs}
    COMMAND ${CMAKE_COMMAND} -E touch ${release_inputs_made}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:murmurine> ${MURMURINE_EXE}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${MURMURINE_LICENSE}
    COMMAND ${MURMURINE_CHMOD} 0644 ${MURMURINE_EXE} ${MURMURINE_LICENSE}
    COMMAND ${MURMURINE_TOUCH} -d @${MURMURINE_SOURCE_DATE_EPOCH} ${MURMURINE_EXE} ${MURMURINE_LICENSE}
    DEPENDS murmurine ${PROJECT_SOURCE_DIR}/LICENSE
    VERBATIM)
include(${CMAKE_CURRENT_LIST_DIR}/Notices.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Signing.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsi.in installer.nsi.configured @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
    INPUT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi.configured)
add_custom_command(OUTPUT ${MURMURINE_INSTALLER}
    COMMAND ${MURMURINE_MAKENSIS} -V2 -WX ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
    DEPENDS ${MURMURINE_EXE} ${MURMURINE_LICENSE} ${release_inputs_made} ${MURMURINE_NOTICES_WRITTEN}
            ${MURMURINE_LICENCE_PAGE} ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi ${MURMURINE_NSIS_SIGNING}
    COMMENT "Making the installer"
    VERBATIM)

# -X leaves out the owner and the extra times, and zip writes local times:
# UTC, whatever the machine's zone.
add_custom_command(OUTPUT ${MURMURINE_PORTABLE_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${MURMURINE_PORTABLE_ZIP}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
            ${MURMURINE_ZIP} -X -q -9 ${MURMURINE_PORTABLE_ZIP} ${MURMURINE_PROGRAM} ${MURMURINE_LICENSE_NAME}
            ${MURMURINE_NOTICES_NAME}
    DEPENDS ${MURMURINE_EXE} ${MURMURINE_LICENSE} ${release_inputs_made} ${MURMURINE_NOTICES_WRITTEN}
    WORKING_DIRECTORY ${release_inputs}
    COMMENT "Making the portable zip"
    VERBATIM)

# The winget package's id, as its community repository names packages:
# publisher, then package.
set(MURMURINE_WINGET_ID ${PROJECT_NAME}.${PROJECT_NAME})
# Scoop names an app, and its manifest, in lower case.
string(TOLOWER ${PROJECT_NAME} moniker)
# In the order the script writes them: winget's version, installer and
# default locale manifests, then Scoop's.
set(manifest_names ${MURMURINE_WINGET_ID}.yaml ${MURMURINE_WINGET_ID}.installer.yaml
    ${MURMURINE_WINGET_ID}.locale.en-US.yaml ${moniker}.json)
list(TRANSFORM manifest_names PREPEND ${MURMURINE_MANIFEST_DIR}/ OUTPUT_VARIABLE MURMURINE_MANIFESTS)
string(REPLACE ";" "|" manifest_paths "${MURMURINE_MANIFESTS}")
set(manifest_templates ${CMAKE_CURRENT_LIST_DIR}/package-manifests)
add_custom_command(OUTPUT ${MURMURINE_MANIFESTS}
    COMMAND ${CMAKE_COMMAND} -D NAME=${PROJECT_NAME} -D VERSION=${PROJECT_VERSION}
            -D DESCRIPTION=${PROJECT_DESCRIPTION} -D HOMEPAGE=${PROJECT_HOMEPAGE_URL}
            -D VENDOR=${MURMURINE_VENDOR} -D COPYRIGHT=${MURMURINE_COPYRIGHT}
            -D LICENSE_ID=${MURMURINE_LICENSE_ID} -D PRODUCT_CODE=${MURMURINE_APP_ID}
            -D RELEASE_DATE=${MURMURINE_RELEASE_DATE} -D WINGET_ID=${MURMURINE_WINGET_ID}
            -D MONIKER=${moniker} -D PROGRAM=${MURMURINE_PROGRAM}
            -D DOWNLOAD_URL=${download_url}
            -D INSTALLER=${MURMURINE_INSTALLER} -D PORTABLE_ZIP=${MURMURINE_PORTABLE_ZIP}
            -D TEMPLATES=${manifest_templates} -D OUT=${MURMURINE_MANIFEST_DIR}
            -D MANIFESTS=${manifest_paths}
            -P ${manifest_templates}/write-manifests.cmake
    DEPENDS ${MURMURINE_INSTALLER} ${MURMURINE_PORTABLE_ZIP} ${manifest_templates}/write-manifests.cmake
            ${manifest_templates}/version.yaml.in ${manifest_templates}/installer.yaml.in
            ${manifest_templates}/locale.yaml.in ${manifest_templates}/scoop.json.in
    COMMENT "Writing the winget and Scoop manifests"
    VERBATIM)
add_custom_target(murmurine_release ALL DEPENDS ${MURMURINE_MANIFESTS})

set(MURMURINE_INSTALLER ${MURMURINE_INSTALLER} PARENT_SCOPE)
# The program as the installer and the zip carry it: signed, where the build signs.
set(MURMURINE_SHIPPED_PROGRAM ${MURMURINE_EXE} PARENT_SCOPE)
set(MURMURINE_PORTABLE_ZIP ${MURMURINE_PORTABLE_ZIP} PARENT_SCOPE)
set(MURMURINE_MANIFESTS ${MURMURINE_MANIFESTS} PARENT_SCOPE)
set(MURMURINE_MANIFEST_DIR ${MURMURINE_MANIFEST_DIR} PARENT_SCOPE)
set(MURMURINE_INSTALLER_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi PARENT_SCOPE)
set(MURMURINE_NOTICES ${MURMURINE_NOTICES} PARENT_SCOPE)
set(MURMURINE_COMPONENTS ${MURMURINE_COMPONENTS} PARENT_SCOPE)
set(MURMURINE_LINK_MAP ${MURMURINE_LINK_MAP} PARENT_SCOPE)
