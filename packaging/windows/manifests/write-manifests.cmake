# Writes the winget manifest set and the Scoop manifest of the files just
# built, from the templates beside this script. Run with cmake -P, given
# every value by the build: the project's identity, the program's file name
# (PROGRAM), the installer and the zip, where they are downloaded from
# (DOWNLOAD_URL) and the folder to write to (OUT).
foreach(file INSTALLER PORTABLE_ZIP)
    file(SHA256 ${${file}} ${file}_SHA256)
    get_filename_component(${file}_NAME ${${file}} NAME)
endforeach()
string(TOLOWER ${NAME} MONIKER)
# The templates quote every text, and YAML and JSON read a double-quoted
# string alike: only a backslash and a quote need escaping.
foreach(text NAME DESCRIPTION VENDOR COPYRIGHT)
    string(REPLACE "\\" "\\\\" ${text} "${${text}}")
    string(REPLACE "\"" "\\\"" ${text} "${${text}}")
endforeach()

file(REMOVE_RECURSE ${OUT})
configure_file(${TEMPLATES}/version.yaml.in ${OUT}/${WINGET_ID}.yaml @ONLY)
configure_file(${TEMPLATES}/installer.yaml.in ${OUT}/${WINGET_ID}.installer.yaml @ONLY)
configure_file(${TEMPLATES}/locale.yaml.in ${OUT}/${WINGET_ID}.locale.en-US.yaml @ONLY)
configure_file(${TEMPLATES}/scoop.json.in ${OUT}/${MONIKER}.json @ONLY)
