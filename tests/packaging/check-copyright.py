#!/usr/bin/python3
"""Checks the Debian copyright file the package installs: machine-readable
paragraphs, a text for every licence it names, and for the files whose
licence the package states elsewhere the same licence: the program's (the
metainfo's project_license, in Debian's name) and the metainfo's own
(metadata_license).

Usage: check-copyright.py COPYRIGHT METAINFO"""

import re
import sys
import xml.etree.ElementTree as ElementTree

# SPDX ids as Debian's copyright format names them.
DEBIAN_NAMES = {"MIT": "Expat"}


def paragraphs(text):
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and name:
                fields[name] += "\n" + line.strip()
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def licence_of(source_file, files_paragraphs):
    """The licence of SOURCE_FILE: the last paragraph whose patterns match it."""
    found = None
    for paragraph in files_paragraphs:
        for pattern in paragraph["Files"].split():
            regex = re.escape(pattern).replace(r"\*", ".*").replace(r"\?", ".")
            if re.fullmatch(regex, source_file):
                found = paragraph["License"].splitlines()[0]
    return found


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    blocks = paragraphs(open(argv[1], encoding="utf-8").read())
    metainfo = ElementTree.parse(argv[2]).getroot()
    problems = []
    if not blocks[0].get("Format", "").startswith("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"):
        problems.append("the first paragraph does not name the copyright format 1.0")
    files = [b for b in blocks if "Files" in b]
    texts = {b["License"].splitlines()[0] for b in blocks
             if "Files" not in b and "License" in b and "\n" in b["License"]}
    texts |= {b["License"].splitlines()[0] for b in files if "\n" in b["License"]}
    for paragraph in files:
        if "Copyright" not in paragraph or "License" not in paragraph:
            problems.append(f"Files: {paragraph['Files']} lacks Copyright or License")
        elif paragraph["License"].splitlines()[0] not in texts:
            problems.append(f"no text for the licence {paragraph['License'].splitlines()[0]}")
    expected = {
        "app/main.cpp": metainfo.findtext("project_license"),
        "assets/icon.svg": metainfo.findtext("project_license"),
        "packaging/metainfo.xml.in": metainfo.findtext("metadata_license"),
    }
    for source_file, spdx in expected.items():
        stated = licence_of(source_file, files)
        if stated != DEBIAN_NAMES.get(spdx, spdx):
            problems.append(f"{source_file} is under {spdx}, but the copyright file says {stated}")
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main(sys.argv)
