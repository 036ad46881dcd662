# Run by cpack after it writes the .deb. CPack gives the three members of the
# .deb's ar archive the modes their temporary files took from the umask;
# this writes dpkg-deb's 100644 into each member's header instead.
set(mode_file ${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode)
file(WRITE ${mode_file} "100644  ")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "[.]deb$")
        continue()
    endif()
    file(SIZE ${deb} deb_size)
    # After the 8-byte magic, each member is a 60-byte header and its data,
    # padded to an even length; the mode is the 8 bytes at 40, the size the
    # 10 at 48.
    set(header 8)
    while(header LESS deb_size)
        file(READ ${deb} member_size OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${member_size}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_at "${header} + 40")
        execute_process(COMMAND dd of=${deb} bs=1 seek=${mode_at} conv=notrunc status=none
            INPUT_FILE ${mode_file} COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
