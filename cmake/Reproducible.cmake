# The same commit builds to the same bytes, in any folder, at any time and
# under any umask: a download can then be checked by building it again.

# Every time the build writes into an artefact is this one: the environment's
# SOURCE_DATE_EPOCH when a packager sets it, else the last commit's time.
# Outside a clone, as in an archive made by `git archive`, every file carries
# that commit's time, and CMakeLists.txt's stands for it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(MURMURINE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_EXECUTABLE)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    # Only the project's own clone: a source archive unpacked inside another
    # repository must not take that repository's time.
    file(REAL_PATH ${PROJECT_SOURCE_DIR} source_dir)
    if(git_top)
        file(REAL_PATH ${git_top} git_top)
    endif()
    if(git_top STREQUAL source_dir)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE MURMURINE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        message(STATUS "SOURCE_DATE_EPOCH: ${MURMURINE_SOURCE_DATE_EPOCH}, the last commit's time")
    else()
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt MURMURINE_SOURCE_DATE_EPOCH "%s" UTC)
        message(STATUS "SOURCE_DATE_EPOCH: ${MURMURINE_SOURCE_DATE_EPOCH}, CMakeLists.txt's time")
    endif()
    # For the tools run while configuring; string(TIMESTAMP) reads it too.
    set(ENV{SOURCE_DATE_EPOCH} ${MURMURINE_SOURCE_DATE_EPOCH})
endif()
if(NOT MURMURINE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not '${MURMURINE_SOURCE_DATE_EPOCH}'")
endif()
# For the steps of a release after the build: the signature of its sums.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/source-date-epoch CONTENT "${MURMURINE_SOURCE_DATE_EPOCH}\n")

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # No folder of this build in __FILE__ or in the debugging information. The
    # build folder may lie inside the source folder; the later option wins.
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()
if(MINGW)
    # The PE header's time stamp would be the time of linking.
    add_link_options(LINKER:--no-insert-timestamp)
endif()

# Installed folders take fixed modes, not the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
