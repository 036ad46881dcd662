#!/usr/bin/python3
"""Writes the SPDX 2.3 JSON document of a release: each of its files with
their checksums, the program, every component components.py found in the
Windows program with its version, licence, supplier and package URL, and how
they relate. The same release gives the same bytes: its time is
the build's SOURCE_DATE_EPOCH and its namespace is named after the release's
files.

Usage: sbom.py --help"""

import argparse
import datetime
import hashlib
import json
import re
from pathlib import Path

# The sums and their signature, written after the document.
UNLISTED = ("SHA256SUMS", "SHA256SUMS.asc")
FILE_TYPES = {".exe": "APPLICATION", ".zip": "ARCHIVE", ".deb": "ARCHIVE", ".gz": "ARCHIVE",
              ".xz": "ARCHIVE", ".dsc": "SOURCE", ".yaml": "TEXT", ".json": "TEXT"}


def spdx_id(kind, name):
    return f"SPDXRef-{kind}-" + re.sub(r"[^A-Za-z0-9.-]", "-", name)


def checksums(path):
    data = path.read_bytes()
    return [{"algorithm": "SHA1", "checksumValue": hashlib.sha1(data).hexdigest()},
            {"algorithm": "SHA256", "checksumValue": hashlib.sha256(data).hexdigest()}]


def file_entry(path, name):
    return {"SPDXID": spdx_id("File", name), "fileName": f"./{name}",
            "checksums": checksums(path),
            "fileTypes": [FILE_TYPES.get(path.suffix, "OTHER")]}


def program_package(identity, commit):
    location = f"git+{identity['homepage']}@{commit}" if commit else "NOASSERTION"
    return {
        "SPDXID": spdx_id("Package", identity["name"]), "name": identity["name"],
        "versionInfo": identity["version"],
        "supplier": f"Organization: {identity['vendor']}",
        "originator": f"Organization: {identity['vendor']}",
        "downloadLocation": location,
        "homepage": identity["homepage"], "filesAnalyzed": False,
        "licenseConcluded": identity["licence"], "licenseDeclared": identity["licence"],
        "copyrightText": identity["copyright"], "primaryPackagePurpose": "APPLICATION",
    }


def component_package(component):
    package = {
        "SPDXID": spdx_id("Package", component["id"]), "name": component["name"],
        "versionInfo": component["version"] or "NOASSERTION",
        "supplier": component["supplier"],
        "downloadLocation": component.get("download") or "NOASSERTION",
        "homepage": component.get("homepage") or "NOASSERTION", "filesAnalyzed": False,
        "licenseConcluded": component["licence"], "licenseDeclared": component["licence"],
        "copyrightText": component["copyright"] or "NOASSERTION",
        "primaryPackagePurpose": "LIBRARY",
    }
    if component.get("originator"):
        package["originator"] = component["originator"]
    if component.get("purls"):
        package["externalRefs"] = [{"referenceCategory": "PACKAGE-MANAGER",
                                    "referenceType": "purl", "referenceLocator": purl}
                                   for purl in component["purls"]]
    return package


def relationship(element, kind, related):
    return {"spdxElementId": element, "relationshipType": kind, "relatedSpdxElement": related}


def document(identity, commit, folder, artefacts, components, program, qt_source_files,
             source_archive):
    names = [path.relative_to(folder).as_posix() for path in artefacts]
    files = [file_entry(path, name) for path, name in zip(artefacts, names)]
    # Named after what it describes: the same files give the same name.
    digest = hashlib.sha256("".join(f"{entry['fileName']} {entry['checksums'][1]['checksumValue']}\n"
                                    for entry in files).encode()).hexdigest()
    by_name = {name: entry["SPDXID"] for name, entry in zip(names, files)}
    program_id = spdx_id("Package", identity["name"])
    packages = [program_package(identity, commit)] + [component_package(c) for c in components]
    relationships = [relationship("SPDXRef-DOCUMENT", "DESCRIBES", program_id)]
    relationships += [relationship(program_id, "CONTAINS", entry["SPDXID"]) for entry in files
                      if entry["fileName"][2:] not in qt_source_files]
    if source_archive in by_name:
        relationships.append(relationship(program_id, "GENERATED_FROM", by_name[source_archive]))
    # The Windows program ships inside the installer and the zip alone.
    inside = f"{program}, inside the installer and the portable zip"
    for component in components:
        component_id = spdx_id("Package", component["id"])
        relationships.append(dict(relationship(program_id, "STATIC_LINK", component_id),
                                  comment=inside))
        if component.get("part_of"):
            relationships.append(relationship(spdx_id("Package", component["part_of"]),
                                              "CONTAINS", component_id))
        if component["id"] == "qtbase":
            relationships += [relationship(component_id, "GENERATED_FROM", by_name[name])
                              for name in qt_source_files if name in by_name]
    refs = {}
    for component in components:
        for ref, licence in component.get("licence_refs", {}).items():
            refs.setdefault(ref, {"licenseId": ref, "name": licence["name"],
                                  "extractedText": licence["text"]})
    created = datetime.datetime.fromtimestamp(int(identity["source_date_epoch"]),
                                              datetime.timezone.utc)
    name = f"{identity['name']}-{identity['version']}"
    result = {
        "spdxVersion": "SPDX-2.3", "dataLicense": "CC0-1.0", "SPDXID": "SPDXRef-DOCUMENT",
        "name": name,
        "documentNamespace": f"{identity['homepage']}/spdx/{name}-{digest}",
        "creationInfo": {"created": created.strftime("%Y-%m-%dT%H:%M:%SZ"),
                         "creators": [f"Organization: {identity['vendor']}",
                                      "Tool: murmurine-release-build"]},
        "packages": packages, "files": files, "relationships": relationships,
    }
    if refs:
        result["hasExtractedLicensingInfos"] = [refs[ref] for ref in sorted(refs)]
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("identity", type=Path, help="the project's identity.json")
    parser.add_argument("artefacts", type=Path,
                        help="the release's folder, where the document is written")
    parser.add_argument("--commit", default="", help="the commit built, if known")
    parser.add_argument("--components", type=Path, help="components.py's list, for Windows")
    parser.add_argument("--program", default="murmurine.exe")
    parser.add_argument("--source-archive", default="")
    parser.add_argument("--qt-source-files", nargs="*", default=[])
    args = parser.parse_args()
    identity = json.loads(args.identity.read_text(encoding="utf-8"))
    components = (json.loads(args.components.read_text(encoding="utf-8"))
                  if args.components else [])
    out = args.artefacts / f"{identity['name']}-{identity['version']}.spdx.json"
    artefacts = sorted(path for path in args.artefacts.rglob("*")
                       if path.is_file() and path.name not in UNLISTED + (out.name,))
    result = document(identity, args.commit, args.artefacts, artefacts, components, args.program,
                      args.qt_source_files, args.source_archive)
    out.write_text(json.dumps(result, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
