# Writes the winget manifest set and the Scoop manifest of the files just
# built, from the templates beside this script. Run with cmake -P, given
# every value by the build: the project's identity, the program's file name
# (PROGRAM), the installer and the zip, where they are downloaded from
# (DOWNLOAD_URL), the folder to write to (OUT), and the paths of the four
# manifests (MANIFESTS, joined by "|"): winget's version, installer and
# default locale manifests, then Scoop's.
foreach(file INSTALLER PORTABLE_ZIP)
    file(SHA256 ${${file}} ${file}_SHA256)
    get_filename_component(${file}_NAME ${${file}} NAME)
endforeach()
# The templates quote every text, and YAML and JSON read a double-quoted
# string alike: only a backslash and a quote need escaping.
foreach(text NAME DESCRIPTION VENDOR COPYRIGHT)
    string(REPLACE "\\" "\\\\" ${text} "${${text}}")
    string(REPLACE "\"" "\\\"" ${text} "${${text}}")
endforeach()

file(REMOVE_RECURSE ${OUT})
string(REPLACE "|" ";" MANIFESTS "${MANIFESTS}")
foreach(template version.yaml installer.yaml locale.yaml scoop.json)
    list(POP_FRONT MANIFESTS manifest)
    configure_file(${TEMPLATES}/${template}.in ${manifest} @ONLY)
endforeach()
