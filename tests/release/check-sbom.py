#!/usr/bin/python3
"""Checks a release's SPDX document against SPDX 2.3's published JSON schema,
each licence expression with Debian's python3-license-expression, each file's
checksums against the file, and that it names every file of the release and
each element its relationships name.

Usage: check-sbom.py ARTEFACTS-DIR SCHEMA"""

import hashlib
import json
import lzma
import re
import sys
from pathlib import Path

import jsonschema
from license_expression import LicenseSymbol, Licensing, get_spdx_licensing

PURL = re.compile(r"^pkg:deb/debian/[a-z0-9][a-z0-9.+-]*@[A-Za-z0-9.~%-]+\?arch=[a-z0-9]+$")
UNSTATED = {"NOASSERTION", "NONE"}


# The SHA-256 of the schema as SPDX published it; it is kept compressed.
SCHEMA_SHA256 = "239208b7ac287b3cf5d9a9af23f9d69863971102a5e1587a27a398b43490b89b"


def published_schema(path):
    data = lzma.decompress(path.read_bytes())
    if hashlib.sha256(data).hexdigest() != SCHEMA_SHA256:
        sys.exit(f"FAIL: {path} is not the schema SPDX published")
    return json.loads(data)


def schema_problems(document, schema):
    validator = jsonschema.Draft7Validator(schema)
    return [f"schema: {'/'.join(map(str, error.absolute_path))}: {error.message}"
            for error in validator.iter_errors(document)]


def licence_problems(document):
    defined = {info["licenseId"] for info in document.get("hasExtractedLicensingInfos", [])}
    known = get_spdx_licensing()
    licensing = Licensing(list(known.known_symbols.values())
                          + [LicenseSymbol(ref) for ref in sorted(defined)])
    problems, used = [], set()
    for package in document.get("packages", []):
        for field in ("licenseConcluded", "licenseDeclared"):
            expression = package.get(field, "NOASSERTION")
            if expression in UNSTATED:
                continue
            used |= set(re.findall(r"LicenseRef-[A-Za-z0-9.-]+", expression))
            result = licensing.validate(expression)
            if result.errors:
                problems.append(f"{package['name']}: {field} {expression!r}: {result.errors}")
            elif result.normalized_expression != expression:
                problems.append(f"{package['name']}: {field} {expression!r} is written "
                                f"{result.normalized_expression!r} in SPDX")
    problems += [f"{ref} is defined but no package uses it" for ref in sorted(defined - used)]
    return problems


def file_problems(document, folder, own_name):
    problems = []
    listed = {}
    for entry in document.get("files", []):
        name = entry["fileName"].removeprefix("./")
        listed[name] = entry
        path = folder / name
        if not path.is_file():
            problems.append(f"{name} is listed but not in the release")
            continue
        data = path.read_bytes()
        for checksum in entry["checksums"]:
            algorithm = checksum["algorithm"].lower().replace("-", "")
            if hashlib.new(algorithm, data).hexdigest() != checksum["checksumValue"]:
                problems.append(f"{name}: its {checksum['algorithm']} is not the file's")
        if not any(c["algorithm"] == "SHA256" for c in entry["checksums"]):
            problems.append(f"{name}: no SHA256")
    present = {path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file()}
    unlisted = {"SHA256SUMS", "SHA256SUMS.asc", own_name}
    problems += [f"{name} is in the release but not in the document"
                 for name in sorted(present - set(listed) - unlisted)]
    return problems


def reference_problems(document):
    ids = {"SPDXRef-DOCUMENT"} | {element["SPDXID"] for kind in ("packages", "files")
                                  for element in document.get(kind, [])}
    problems = [f"relationship {r['spdxElementId']} {r['relationshipType']} "
                f"{r['relatedSpdxElement']} names an element the document lacks"
                for r in document.get("relationships", [])
                if not {r["spdxElementId"], r["relatedSpdxElement"]} <= ids]
    if not any(r["relationshipType"] == "DESCRIBES" for r in document.get("relationships", [])):
        problems.append("the document describes nothing")
    for package in document.get("packages", []):
        for ref in package.get("externalRefs", []):
            if ref["referenceType"] == "purl" and not PURL.match(ref["referenceLocator"]):
                problems.append(f"{package['name']}: {ref['referenceLocator']} is not a "
                                "Debian package URL")
    return problems


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    folder = Path(argv[1])
    documents = sorted(folder.glob("*.spdx.json"))
    if len(documents) != 1:
        sys.exit(f"FAIL: not one SPDX document in {folder}: {documents}")
    document = json.loads(documents[0].read_text(encoding="utf-8"))
    schema = published_schema(Path(argv[2]))
    problems = (schema_problems(document, schema) + licence_problems(document)
                + file_problems(document, folder, documents[0].name)
                + reference_problems(document))
    for problem in problems:
        print(f"FAIL: {documents[0].name}: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"{documents[0].name}: valid SPDX 2.3, {len(document['files'])} files and "
          f"{len(document['packages'])} packages checked")


if __name__ == "__main__":
    main(sys.argv)
