# Authenticode signatures of the Windows files, included by Windows.cmake
# once the command that copies the program to ${MURMURINE_EXE} is set:
# murmurine.exe before the installer and the zip take it, the uninstaller as
# makensis packs it into the installer, and the installer itself. Each is
# signed by scripts/sign-authenticode, which also writes its signature on its
# own into ${MURMURINE_SIGNATURE_DIR}. Who signs is decided when the build is
# configured, from its environment:
# - the release maker's key, named as sign-authenticode describes:
#   MURMURINE_SIGN_PKCS12 with MURMURINE_SIGN_PASSWORD_FILE, or
#   MURMURINE_SIGN_PKCS11_URI with MURMURINE_SIGN_PIN_FILE,
#   MURMURINE_SIGN_CERTS and MURMURINE_SIGN_PKCS11_MODULE;
# - else the published signatures in the folder MURMURINE_ATTACH_SIGNATURES,
#   attached to give a release's signed bytes again;
# - else, with MURMURINE_TEST_SIGNING, throwaway keys made in the build tree,
#   so that the tests check a signed release;
# - else nobody: nothing here then changes what the build makes.
# Only where the keys are reaches the build tree, never a password or PIN.
option(MURMURINE_TEST_SIGNING "Sign the Windows files with throwaway keys made in the build tree" OFF)

set(MURMURINE_SIGNATURE_DIR ${PROJECT_BINARY_DIR}/signatures)
set(signing_settings ${CMAKE_CURRENT_BINARY_DIR}/signing.settings)
set(MURMURINE_NSIS_SIGNING ${CMAKE_CURRENT_BINARY_DIR}/signing.nsh)
set(signing_variables MURMURINE_SIGN_PKCS12 MURMURINE_SIGN_PASSWORD_FILE MURMURINE_SIGN_PKCS11_URI
    MURMURINE_SIGN_PIN_FILE MURMURINE_SIGN_CERTS MURMURINE_SIGN_PKCS11_MODULE)

set(signing_given "")
foreach(variable IN LISTS signing_variables)
    if(DEFINED ENV{${variable}})
        string(APPEND signing_given "${variable}=$ENV{${variable}}\n")
    endif()
endforeach()
if(signing_given STREQUAL "" AND DEFINED ENV{MURMURINE_ATTACH_SIGNATURES})
    file(REAL_PATH $ENV{MURMURINE_ATTACH_SIGNATURES} published)
    set(signing_given "MURMURINE_ATTACH_SIGNATURES=${published}\n")
endif()
if(signing_given STREQUAL "" AND MURMURINE_TEST_SIGNING)
    set(MURMURINE_TEST_KEYS ${PROJECT_BINARY_DIR}/test-keys)
    if(NOT EXISTS ${MURMURINE_TEST_KEYS}/pkcs12.env)
        execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tests/signing/make-keys.sh ${MURMURINE_TEST_KEYS}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(signing_given "MURMURINE_SIGN_PKCS12=${MURMURINE_TEST_KEYS}/signer.p12
MURMURINE_SIGN_PASSWORD_FILE=${MURMURINE_TEST_KEYS}/signer.password\n")
endif()

set(MURMURINE_SIGNATURE_DIR ${MURMURINE_SIGNATURE_DIR} PARENT_SCOPE)
set(MURMURINE_TEST_KEYS ${MURMURINE_TEST_KEYS} PARENT_SCOPE)
if(signing_given STREQUAL "")
    set(MURMURINE_SIGNING OFF PARENT_SCOPE)
    file(REMOVE_RECURSE ${MURMURINE_SIGNATURE_DIR})
    file(CONFIGURE OUTPUT ${MURMURINE_NSIS_SIGNING} CONTENT "; This build signs nothing.\n")
    return()
endif()
set(MURMURINE_SIGNING ON PARENT_SCOPE)
string(REGEX REPLACE "=[^\n]*\n" " " named "${signing_given}")
message(STATUS "Signing the Windows files with what these name: ${named}")
file(CONFIGURE OUTPUT ${signing_settings} CONTENT
    "SOURCE_DATE_EPOCH=${MURMURINE_SOURCE_DATE_EPOCH}
MURMURINE_SIGNATURE_DIR=${MURMURINE_SIGNATURE_DIR}
${signing_given}")

# The program is signed as it is copied for the installer and the zip.
add_custom_command(OUTPUT ${MURMURINE_EXE} APPEND
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/sign-authenticode ${signing_settings} murmurine.exe ${MURMURINE_EXE}
    DEPENDS ${signing_settings} ${PROJECT_SOURCE_DIR}/scripts/sign-authenticode)
# makensis runs the signing of what it makes.
file(CONFIGURE OUTPUT ${MURMURINE_NSIS_SIGNING} CONTENT [[
; The uninstaller is signed before it goes into the installer, then the
; installer itself; a failing signature stops makensis.
!uninstfinalize '"@PROJECT_SOURCE_DIR@/scripts/sign-authenticode" "@signing_settings@" uninstall.exe "%1"' = 0
!finalize '"@PROJECT_SOURCE_DIR@/scripts/sign-authenticode" "@signing_settings@" setup.exe "%1"' = 0
]] @ONLY)

