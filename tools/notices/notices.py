#!/usr/bin/python3
"""Writes the third-party notices that ship with the Windows program, from
the components components.py found in it: the notice that Qt is used under
the LGPL-3.0 with the way to its source and to relinking, each component
with its version, copyright and licence, and each distinct licence text once.

Usage: notices.py --help"""

import argparse
import json
import sys
import textwrap
from pathlib import Path

WIDTH = 78


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n"


def wrap(text):
    return "\n".join(textwrap.fill(paragraph, WIDTH) for paragraph in text.split("\n"))


def qt_notice(qt, args):
    program, licence_file, source_archive = args.program, args.licence_file, args.source_archive
    qt_files = args.qt_source_files
    files = "\n".join(f"    {name}" for name in qt_files)
    kept = f"/var/cache/murmurine/{args.qt_source_package_folder}"
    source_dir = f"/var/cache/murmurine/{args.qt_source_tree_folder}"
    return f"""{wrap(f"{program}'s murmurine.exe uses Qt {qt['version']}, linked statically, under the GNU Lesser General Public License version 3 (LGPL-3.0). Qt is Copyright (C) The Qt Company Ltd. and other contributors. The LGPL-3.0 and the GNU General Public License version 3 (GPL-3.0), which it builds on, are in section 3 of this file. {program} itself is under the MIT licence ({licence_file}).")}

{wrap(f"The source of the Qt in murmurine.exe is offered beside this program's downloads, in the same release, for as long as the release is offered: Debian's source package {qt['source_package']}, exactly as the program was built from it,")}

{files}

{wrap(f"and the program's own source, with the scripts that build Qt and link the program:")}

    {source_archive}

{wrap(f"To link the program again with Qt changed, on Debian 12 with Debian's qt6-base-dev {qt['source_package'].split()[1]} installed (its tools, moc, rcc and uic, build Qt for Windows and must be of the same version), as root or with sudo:")}

    tar -xzf {source_archive} && cd {source_archive.removesuffix('.tar.gz')}
    mkdir -p {kept}
    cp {' '.join(qt_files)} \\
       {kept}/
    scripts/windows-qt     # builds Qt for Windows from those files; prints its folder
    # change Qt's source in {source_dir}
    # remove the file .complete in the folder scripts/windows-qt printed, then:
    scripts/release-build build/release windows

{wrap("Where MURMURINE_QT_CACHE names another folder than /var/cache/murmurine, the scripts use that one. scripts/windows-qt builds Qt again, with the same options, from the source as changed, and scripts/release-build links murmurine.exe with it, writing the program, its installer and portable zip into build/release/artefacts.")}
"""


def component_entry(number, component, text_numbers):
    lines = [heading(f"2.{number} {component['name']}", "-"),
             f"Version: {component['version'] or 'not given'}"]
    if component.get("source_package"):
        lines.append(f"From Debian's source package: {component['source_package']}")
    if component.get("part_of"):
        lines.append(f"Part of Qt's source: {component['qt_path']}")
    if component.get("homepage"):
        lines.append(f"Home page: {component['homepage']}")
    lines.append(f"Licence (SPDX): {component['licence']}")
    lines.append("Copyright:")
    lines += [f"    {line.strip()}" for line in component["copyright"].splitlines() if line.strip()]
    refs = [f"3.{text_numbers[t['text']]}" for t in component["licence_texts"]]
    lines.append(f"Licence text: {', '.join(refs)}" if refs else
                 "Licence text: none; the copyright statement above is the whole of it")
    return "\n".join(lines) + "\n"


def notices(components, args):
    program, version = args.program, args.version
    texts = {}
    for component in components:
        for text in component["licence_texts"]:
            texts.setdefault(text["text"], text["title"])
    text_numbers = {text: number for number, text in enumerate(texts, 1)}
    qt = next((c for c in components if c["id"] == "qtbase"), None)
    if qt is None:
        raise ValueError("no Qt among the components: is this the Windows build's list?")

    contents = ["Contents", "", "1. Qt is used under the GNU LGPL version 3",
                "2. What murmurine.exe contains"]
    contents += [f"   2.{n} {c['name']}" for n, c in enumerate(components, 1)]
    contents.append("3. Licence texts")
    contents += [f"   3.{n} {title}" for n, title in enumerate(texts.values(), 1)]

    parts = [heading(f"{program} {version} for Windows: third-party notices", "="),
             "\n".join(contents) + "\n",
             heading("1. Qt is used under the GNU LGPL version 3", "="),
             qt_notice(qt, args),
             heading("2. What murmurine.exe contains", "="),
             wrap(f"Besides {program}'s own code, murmurine.exe contains the components below, "
                  "as the linker put them in and as their sources name them.") + "\n"]
    parts += [component_entry(n, c, text_numbers) for n, c in enumerate(components, 1)]
    parts.append(heading("3. Licence texts", "="))
    parts += [heading(f"3.{n} {title}", "-") + "\n" + text.rstrip() + "\n"
              for n, (text, title) in enumerate(texts.items(), 1)]
    return "\n".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("components", type=Path, help="components.py's list")
    parser.add_argument("out", type=Path)
    for name in ("program", "version", "licence-file", "source-archive",
                 "qt-source-package-folder", "qt-source-tree-folder"):
        parser.add_argument(f"--{name}", required=True)
    parser.add_argument("--qt-source-files", nargs="+", required=True)
    args = parser.parse_args()
    components = json.loads(args.components.read_text(encoding="utf-8"))
    # Windows' own editor shows a file without carriage returns as one line.
    text = notices(components, args).replace("\r\n", "\n").replace("\n", "\r\n")
    args.out.write_bytes(text.encode("utf-8"))


if __name__ == "__main__":
    main()
