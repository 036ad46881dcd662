#!/usr/bin/python3
"""Writes, as JSON, the third-party components a Windows build of the
program contains: what the linker pulled in (its link map), traced through
Qt's build tree to the sources compiled, matched against Qt's attribution
files, and the toolchain's runtime pieces with their Debian packages. Fails
on any linked object whose origin it cannot name.

Usage: components.py MAP LINK_DIR QT_PREFIX QT_BUILD QT_SOURCE OUT"""

import json
import os
import subprocess
import sys
from pathlib import Path

import attribution
import linkmap
import runtime
import spdx
from qt_tree import QtTree

COMMON_LICENCES = Path("/usr/share/common-licenses")


def _inside(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def qt_objects(inputs, prefix, tree):
    """The build tree's objects for the linked inputs from Qt's install PREFIX."""
    objects = set()
    archives = {}
    for item in inputs:
        relative = os.path.relpath(item.path, prefix)
        if not item.member:
            objects.add(tree.object_for_installed(relative))
            continue
        if relative not in archives:
            archives[relative] = tree.archive_objects(relative)
        candidates = [o for o in archives[relative] if os.path.basename(o) == item.member]
        if not candidates:
            raise LookupError(f"{relative} in Qt's build tree has no member {item.member}")
        # Two objects of one name in an archive cannot be told apart by the
        # map: both count.
        objects.update(candidates)
    return objects


def qt_components(objects, tree, source, entries):
    """For each attribution entry whose files the OBJECTS were compiled from,
    those objects; and whether any object is Qt's own code."""
    found, own = {}, False
    for target in sorted(objects):
        owners_of_object = set()
        for path in tree.sources(target):
            path = os.path.normpath(path)
            if _inside(path, source):
                owners_of_object |= attribution.owners(os.path.relpath(path, source), entries)
        for key in owners_of_object:
            found.setdefault(key, []).append(target)
        own = own or not owners_of_object or not target.startswith("src/3rdparty/")
    return found, own


def source_package(source):
    """The Debian source package the Qt source tree was unpacked from."""
    def field(name):
        return subprocess.run(["dpkg-parsechangelog", "-l", f"{source}/debian/changelog",
                               "-S", name], check=True, capture_output=True,
                              text=True).stdout.strip()
    return field("Source"), field("Version")


def purl(name, version, arch):
    return f"pkg:deb/debian/{name}@{version.replace('+', '%2B').replace(':', '%3A')}?arch={arch}"


def qt_component(source):
    name, version = source_package(source)
    upstream = version.split("+")[0].split("-")[0]
    return {
        "id": "qtbase", "name": "Qt (Qt Base: Core, Gui, Widgets, the Windows platform "
        "plugin and styles)", "version": upstream, "source_package": f"{name} {version}",
        "copyright": "Copyright (C) The Qt Company Ltd. and other contributors.",
        "licence": "LGPL-3.0-only",
        "licence_texts": [
            {"title": "GNU Lesser General Public License, version 3",
             "text": (COMMON_LICENCES / "LGPL-3").read_text(encoding="utf-8")},
            {"title": "GNU General Public License, version 3",
             "text": (COMMON_LICENCES / "GPL-3").read_text(encoding="utf-8")}],
        "homepage": "https://www.qt.io/", "supplier": "Organization: Debian",
        "originator": "Organization: The Qt Company", "purls": [purl(name, version, "source")],
        "download": f"https://deb.debian.org/debian/pool/main/q/{name}/",
    }


def bundled_component(source, entry, objects):
    text = attribution.licence_text(source, entry)
    return {
        "id": entry["Id"], "name": entry["Name"], "version": entry.get("Version", ""),
        "copyright": entry.get("Copyright", ""), "licence": entry.get("LicenseId", ""),
        "licence_texts": [{"title": f"{entry['Name']}: {Path(entry['LicenseFile']).name}",
                           "text": text}] if text else [],
        "homepage": entry.get("Homepage", ""), "supplier": "Organization: Debian",
        "originator": "", "purls": [], "download": entry.get("DownloadLocation", ""),
        "part_of": "qtbase", "qt_path": entry["folder"],
        "linked_through": objects,
    }


def runtime_component(entry, packages):
    facts = [runtime.package_facts(package) for package in sorted(packages)]
    texts = {}
    for fact in facts:
        texts.setdefault(runtime.copyright_text(fact["package"]), fact["package"])
    return {
        "id": entry["id"], "name": entry["name"],
        "version": ", ".join(sorted({f["version"] for f in facts})),
        "source_package": ", ".join(sorted({f"{f['source']} {f['source_version']}" for f in facts})),
        "copyright": entry["copyright"], "licence": entry["licence"],
        "licence_texts": [{"title": f"Debian's copyright file of {package}", "text": text}
                          for text, package in texts.items()],
        "homepage": entry["homepage"], "supplier": "Organization: Debian", "originator": "",
        "purls": [purl(f["package"], f["version"], f["arch"]) for f in facts],
        "download": "",
    }


def licence_refs(component):
    """The name and text of each LicenseRef- in the component's licence: from
    licence-refs.json, else the component's own licence texts."""
    known = json.loads((Path(__file__).resolve().parent / "licence-refs.json").read_text(
        encoding="utf-8"))
    refs = {}
    for ref in sorted(set(spdx.LICENSE_REF.findall(component["licence"]))):
        own = "\n\n".join(text["text"] for text in component["licence_texts"])
        refs[ref] = known.get(ref) or {"name": f"The licence of {component['name']}",
                                       "text": own or component["copyright"]}
    return refs


def components(map_file, link_dir, prefix, build, source):
    inputs = linkmap.linked_inputs(Path(map_file).read_text(encoding="utf-8"))
    link_dir, prefix, source = (os.path.realpath(p) for p in (link_dir, prefix, source))
    qt_inputs, by_runtime = [], {}
    table = runtime.table()
    for item in inputs:
        path = os.path.normpath(os.path.join(link_dir, item.path))
        item = linkmap.Input(path, item.member)
        if _inside(os.path.realpath(path), link_dir):
            continue  # the program itself
        if _inside(os.path.realpath(path), prefix):
            qt_inputs.append(linkmap.Input(os.path.realpath(path), item.member))
            continue
        entry, package = runtime.component_of(path, table)
        if entry is None:
            raise LookupError(f"no component is known for {item} (package {package})")
        by_runtime.setdefault(entry["id"], (entry, set()))[1].add(package)

    result = []
    if qt_inputs:
        tree = QtTree(build)
        entries = attribution.load(source)
        found, own = qt_components(qt_objects(qt_inputs, prefix, tree), tree, source, entries)
        if own:
            result.append(qt_component(source))
        result += sorted((bundled_component(source, entries[key], found[key]) for key in found),
                         key=lambda c: c["name"].lower())
    result += [runtime_component(entry, packages)
               for entry, packages in (by_runtime[e["id"]] for e in table if e["id"] in by_runtime)]
    for component in result:
        component["licence_refs"] = licence_refs(component)
        wrong = spdx.problems(component["licence"])
        if wrong:
            raise ValueError(f"{component['id']}: licence {component['licence']!r} is not valid "
                             f"SPDX ({'; '.join(wrong)}): add a correction to corrections.json")
    return result


def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__)
    result = components(*argv[1:6])
    Path(argv[6]).write_text(json.dumps(result, indent=1, ensure_ascii=False) + "\n",
                             encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
