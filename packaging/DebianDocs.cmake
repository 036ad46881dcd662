# The Debian changelog and the manual page, compressed the way Debian ships
# them: gzip -9 for the smallest file, -n so that no name or time stamp makes
# two builds of the same text differ.
find_program(MURMURINE_GZIP gzip REQUIRED)

# The manual's NAME line continues a sentence: the summary in lower case.
string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 first)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 rest)
string(TOLOWER "${first}" first)
set(MURMURINE_MANUAL_SUMMARY "${first}${rest}")
configure_file(murmurine.6.in murmurine.6 @ONLY)

set(gzipped_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
set(gzipped_manual ${CMAKE_CURRENT_BINARY_DIR}/murmurine.6.gz)
foreach(pair "changelog.gz;${CMAKE_CURRENT_SOURCE_DIR}/changelog"
             "murmurine.6.gz;${CMAKE_CURRENT_BINARY_DIR}/murmurine.6")
    list(GET pair 0 output)
    list(GET pair 1 input)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
        COMMAND ${MURMURINE_GZIP} -9n -c ${input} > ${CMAKE_CURRENT_BINARY_DIR}/${output}
        DEPENDS ${input}
        VERBATIM)
endforeach()
add_custom_target(murmurine_debian_docs ALL DEPENDS ${gzipped_changelog} ${gzipped_manual})
