#!/usr/bin/python3
"""The notices generator (tools/notices/components.py) on a small Qt-like
tree built here with ninja and gcc: what a link map says was pulled in,
traced through the build's recorded dependencies to attribution files. A
bundled library in an archive the link took lists; one built but not linked
does not, nor does one whose header alone Qt's code includes; code of Qt's
own that includes a third party's table lists that party; an object of
unknown origin fails the run.

Usage: generator_test.py TOOLS_NOTICES_DIR"""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else None

SOURCES = {
    # A third party's header declares its code: it lists nothing by itself.
    "src/corelib/global/qglobal.cpp":
        '#include "../../3rdparty/zlib/zlib.h"\nint qt_global() { return inflate_it(); }\n',
    "src/3rdparty/zlib/zlib.h": "int inflate_it(void);\n",
    "src/corelib/text/qunicodetables_p.h": "static const int table[] = {1, 2};\n",
    "src/corelib/text/qchar.cpp": '#include "qunicodetables_p.h"\nint qt_char() { return table[0]; }\n',
    "src/corelib/text/qt_attribution.json": json.dumps(
        {"Id": "unicode", "Name": "Unicode data", "Files": "qunicodetables_p.h",
         "License": "Unicode", "LicenseId": "Unicode-DFS-2016", "LicenseFile": "LICENSE",
         "Version": "28", "Copyright": "Copyright Unicode, Inc."}),
    "src/corelib/text/LICENSE": "Unicode licence text\n",
    "src/3rdparty/zlib/inflate.c": "int inflate_it(void) { return 2; }\n",
    "src/3rdparty/zlib/LICENSE": "zlib licence text\n",
    # Qt's files break strings over lines and repeat keys.
    "src/3rdparty/zlib/qt_attribution.json":
        '{"Id": "zlib", "Name": "zlib", "Version": "1.2.13", "LicenseId": "Zlib",\n'
        ' "LicenseFile": "LICENSE", "Copyright": "(C) Jean-loup Gailly\nand Mark Adler"}',
    "src/3rdparty/md5/md5.c": "int md5_it(void) { return 3; }\n",
    "src/3rdparty/md5/qt_attribution.json": json.dumps(
        {"Id": "hash", "Name": "A hash", "LicenseId": "", "Copyright": "Public domain"}),
    "debian/changelog": textwrap.dedent("""\
        qt6-base (6.4.2+dfsg-10) unstable; urgency=medium

          * Fixture.

         -- Someone <someone@example.org>  Mon, 02 Jan 2023 10:00:00 +0100
        """),
}

BUILD = """\
rule cc
  command = gcc -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
rule ar
  command = rm -f $out && ar rcs $out $in
build src/corelib/CMakeFiles/Core.dir/global/qglobal.cpp.obj: cc {src}/src/corelib/global/qglobal.cpp
build src/corelib/CMakeFiles/Core.dir/text/qchar.cpp.obj: cc {src}/src/corelib/text/qchar.cpp
build src/3rdparty/zlib/CMakeFiles/BundledZLIB.dir/inflate.c.obj: cc {src}/src/3rdparty/zlib/inflate.c
build src/3rdparty/md5/CMakeFiles/Md5.dir/md5.c.obj: cc {src}/src/3rdparty/md5/md5.c
build lib/libQt6Core.a: ar src/corelib/CMakeFiles/Core.dir/global/qglobal.cpp.obj src/corelib/CMakeFiles/Core.dir/text/qchar.cpp.obj
build lib/libQt6BundledZLIB.a: ar src/3rdparty/zlib/CMakeFiles/BundledZLIB.dir/inflate.c.obj
build lib/libQt6Md5.a: ar src/3rdparty/md5/CMakeFiles/Md5.dir/md5.c.obj
"""


def link_map(prefix, program, members):
    lines = ["Archive member included to satisfy reference by file (symbol)", ""]
    for archive, member in members:
        lines += [f"{prefix}/lib/{archive}({member})", f"                              {program}/main.o (x)"]
    lines += ["", "Discarded input sections", "", "Linker script and memory map", "",
              f"LOAD {program}/main.o"]
    return "\n".join(lines) + "\n"


class Generator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        root = Path(cls.work.name)
        cls.src, cls.build, cls.prefix, cls.program = (root / name for name in
                                                      ("src", "build", "prefix", "program"))
        for relative, text in SOURCES.items():
            (cls.src / relative).parent.mkdir(parents=True, exist_ok=True)
            (cls.src / relative).write_text(text)
        cls.build.mkdir()
        (cls.build / "build.ninja").write_text(BUILD.format(src=cls.src))
        subprocess.run(["ninja", "-C", str(cls.build)], check=True, capture_output=True)
        cls.program.mkdir()

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def components(self, members, extra=""):
        map_file = Path(self.work.name) / "murmurine.map"
        map_file.write_text(link_map(self.prefix, self.program, members) + extra)
        out = Path(self.work.name) / "components.json"
        result = subprocess.run([str(TOOLS / "components.py"), str(map_file), str(self.program),
                                 str(self.prefix), str(self.build), str(self.src), str(out)],
                                capture_output=True, text=True)
        return result, json.loads(out.read_text()) if result.returncode == 0 else None

    def test_lists_what_the_map_pulled_in_and_nothing_else(self):
        cases = [
            ("Qt's own code, with a bundled library's header",
             [("libQt6Core.a", "qglobal.cpp.obj")], ["qtbase"]),
            ("Qt's code that includes a third party's table",
             [("libQt6Core.a", "qchar.cpp.obj")], ["qtbase", "unicode"]),
            ("a bundled library's archive", [("libQt6Core.a", "qglobal.cpp.obj"),
                                             ("libQt6BundledZLIB.a", "inflate.c.obj")],
             ["qtbase", "zlib"]),
        ]
        for name, members, expected in cases:
            with self.subTest(name):
                result, components = self.components(members)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual([c["id"] for c in components], expected)

    def test_a_bundled_component_carries_its_notice(self):
        _, components = self.components([("libQt6BundledZLIB.a", "inflate.c.obj")])
        zlib = next(c for c in components if c["id"] == "zlib")
        self.assertEqual((zlib["version"], zlib["licence"]), ("1.2.13", "Zlib"))
        self.assertEqual(zlib["copyright"], "(C) Jean-loup Gailly\nand Mark Adler")
        self.assertEqual([t["text"] for t in zlib["licence_texts"]], ["zlib licence text\n"])

    def test_fails_on_what_it_cannot_name(self):
        cases = [
            ("an object from nowhere known", [], f"LOAD {self.work.name}/elsewhere/stray.o\n",
             "no component is known"),
            ("a member the build tree does not have", [("libQt6Core.a", "qnothing.cpp.obj")],
             "", "has no member qnothing.cpp.obj"),
            ("a linked component without a valid SPDX licence",
             [("libQt6Md5.a", "md5.c.obj")], "", "add a correction"),
        ]
        for name, members, extra, message in cases:
            with self.subTest(name):
                result, _ = self.components(members, extra)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
