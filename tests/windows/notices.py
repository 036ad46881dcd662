#!/usr/bin/python3
"""Checks the third-party notices that ship with murmurine.exe against what
its link map says was linked, by a route of its own: the archives and
members each component's code is compiled into (the table below), not the
sources Qt's build tree records. Each component the map shows must be
listed, and each listed must show in the map; each listed component's
version, licence, copyright lines and licence text must be in the notices,
and the notices must ship in the zip and the installer.

Usage: notices.py MAP COMPONENTS NOTICES ZIP INSTALLER_SCRIPT"""

import json
import re
import sys
import zipfile
from pathlib import Path

# Where each component's code lands in the link: archives whose every
# member is the component's, and single members (archive, object) of Qt's
# own libraries that compile its code in.
ARCHIVES = {
    "libQt6BundledZLIB.a": "zlib",
    "libQt6BundledLibpng.a": "libpng",
    "libQt6BundledPcre2.a": "pcre2",
    "libQt6BundledHarfbuzz.a": "harfbuzz-ng",
    "libQt6BundledLibjpeg.a": "libjpeg",
    "libQt6BundledFreetype.a": "freetype",
    "libstdc++.a": "gcc-runtime", "libgcc.a": "gcc-runtime", "libgcc_eh.a": "gcc-runtime",
    "crtbegin.o": "gcc-runtime", "crtend.o": "gcc-runtime",
    "libpthread.a": "winpthreads", "libwinpthread.a": "winpthreads",
    "crt2.o": "mingw-w64-runtime", "libmingw32.a": "mingw-w64-runtime",
    "libmingwex.a": "mingw-w64-runtime", "libmsvcrt.a": "mingw-w64-runtime",
}
MEMBERS = {
    ("libQt6BundledPcre2.a", "pcre2_jit_compile.c.obj"): "pcre2-sljit",
    ("libQt6Core.a", "qstring.cpp.obj"): "unicode-character-database",
    ("libQt6Core.a", "qlocale.cpp.obj"): "unicode-cldr",
    ("libQt6Core.a", "qhash.cpp.obj"): "siphash",
    ("libQt6Core.a", "qeasingcurve.cpp.obj"): "easing",
    ("libQt6Core.a", "qcborstreamreader.cpp.obj"): "tinycbor",
    ("libQt6Core.a", "qcborstreamwriter.cpp.obj"): "tinycbor",
    ("libQt6Core.a", "qcryptographichash.cpp.obj"): "md4 md5 sha1 rfc6234 sha3_endian sha3_keccak blake2",
    **{("libQt6Core.a", f"{name}.cc.obj"): "doubleconversion"
       for name in ("bignum", "bignum-dtoa", "cached-powers", "double-to-string", "fast-dtoa",
                    "fixed-dtoa", "string-to-double", "strtod")},
    ("libQt6Gui.a", "qgrayraster.c.obj"): "grayraster",
    ("libQt6Gui.a", "qimagescale.cpp.obj"): "smooth-scaling-algorithm",
    ("libQt6Gui.a", "qregion.cpp.obj"): "xserverhelper",
    ("libQt6Gui.a", "qbrush.cpp.obj"): "webgradients",
    ("libQt6Gui.a", "qfontsubset.cpp.obj"): "aglfn",
}
MEMBER = re.compile(r"^(\S[^(]*\.a)\(([^)]+)\)")
LOADED = re.compile(r"^LOAD (\S+\.o(?:bj)?)$")


def shown_by_map(map_text):
    """The components the map shows, by the tables above."""
    shown = set()
    for line in map_text.splitlines():
        if match := MEMBER.match(line):
            archive, member = Path(match[1]).name, match[2]
            shown.update(ARCHIVES.get(archive, "").split())
            shown.update(MEMBERS.get((archive, member), "").split())
        elif match := LOADED.match(line):
            shown.update(ARCHIVES.get(Path(match[1]).name, "").split())
    return shown


def notice_problems(components, notices):
    problems = []
    for component in components:
        name = component["name"]
        for label, value in (("name", name), ("version", component["version"]),
                             ("licence", f"Licence (SPDX): {component['licence']}")):
            if value and value not in notices:
                problems.append(f"{name}: its {label} ({value}) is not in the notices")
        for line in component["copyright"].splitlines():
            if line.strip() and line.strip() not in notices:
                problems.append(f"{name}: the copyright line {line.strip()!r} is not in the notices")
        for text in component["licence_texts"]:
            if text["text"].replace("\r\n", "\n").rstrip() not in notices:
                problems.append(f"{name}: its licence text ({text['title']}) is not in the notices")
    for required in ("GNU LESSER GENERAL PUBLIC LICENSE", "GNU GENERAL PUBLIC LICENSE",
                     "Qt is used under the GNU LGPL version 3"):
        if required not in notices:
            problems.append(f"the notices lack {required!r}")
    return problems


def shipping_problems(notices_path, zip_path, installer_script):
    problems = []
    name = Path(notices_path).name
    with zipfile.ZipFile(zip_path) as archive:
        if name not in archive.namelist():
            problems.append(f"the zip has no {name}")
        elif archive.read(name) != Path(notices_path).read_bytes():
            problems.append(f"the zip's {name} is not the notices built")
    script = Path(installer_script).read_text(encoding="utf-8")
    for needed in ('File "/oname=${Notices}"', 'Delete "$0\\${Notices}"', f'"{name}"'):
        if needed not in script:
            problems.append(f"the installer script lacks {needed}")
    return problems


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__)
    map_text = Path(argv[1]).read_text(encoding="utf-8")
    components = json.loads(Path(argv[2]).read_text(encoding="utf-8"))
    notices = Path(argv[3]).read_bytes().decode("utf-8").replace("\r\n", "\n")
    listed = {component["id"] for component in components}
    shown = shown_by_map(map_text)
    problems = [f"{key} is linked (the map shows it) but not listed" for key in sorted(shown - listed)]
    problems += [f"{key} is listed but the map shows no code of it: extend this test's tables "
                 "if its code lands elsewhere" for key in sorted(listed - shown - {"qtbase"})]
    if "libQt6Core.a" in map_text and "qtbase" not in listed:
        problems.append("Qt is linked but not listed")
    problems += notice_problems(components, notices)
    problems += shipping_problems(argv[3], argv[4], argv[5])
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"{len(components)} components, each linked, listed and noticed: "
          + ", ".join(sorted(listed)))


if __name__ == "__main__":
    main(sys.argv)
