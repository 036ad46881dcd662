# Run by cpack after it writes the .deb. CPack's own archiver gives the .deb's
# ar members the modes their temporary files took from the umask; dpkg-deb
# writes fixed ones, and the time SOURCE_DATE_EPOCH names, which cpack has set.
# So dpkg-deb archives anew the tree and control files CPack made.
set(tree ${CPACK_TOPLEVEL_DIRECTORY}/dpkg-deb-tree)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "[.]deb$")
        continue()
    endif()
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${tree})
