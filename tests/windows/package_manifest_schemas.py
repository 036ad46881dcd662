#!/usr/bin/python3
"""Checks a release's winget and Scoop package manifests against the vendored schemas of the
formats they name.

Usage: package_manifest_schemas.py SCHEMA_DIR MANIFEST...

A .yaml file is a winget manifest, checked against manifest.<ManifestType>.<ManifestVersion>.json;
a .json file is a Scoop manifest, checked against scoop.schema.json. The schemas refer only to
themselves, so nothing is fetched. Every format a schema names is checked: one without a checker
fails the manifest, as jsonschema would otherwise let any value through it.
"""
import json
import sys
from pathlib import Path

import jsonschema
import yaml


class Loader(yaml.SafeLoader):
    """Keeps typed scalars, so `PackageVersion: 1.0` is a float and fails, as the editors that
    follow the schema line report it; but a bare `ReleaseDate: 2024-05-01` is a string to winget
    and to YAML 1.2, so it stays one here, for the schema's date format to check."""


Loader.yaml_implicit_resolvers = {
    first: [(tag, regexp) for tag, regexp in resolvers if tag != "tag:yaml.org,2002:timestamp"]
    for first, resolvers in yaml.SafeLoader.yaml_implicit_resolvers.items()
}


def is_long(value):
    """winget's "long", an integer's format in its schemas: a signed 64-bit integer."""
    return not isinstance(value, int) or -(2**63) <= value < 2**63


def format_checker(cls):
    """The checker of every format cls knows (uri needs rfc3987 installed), and "long"."""
    checker = jsonschema.FormatChecker(cls.FORMAT_CHECKER.checkers)
    checker.checks("long")(is_long)
    return checker


def formats_in(node):
    """The formats named anywhere in a schema."""
    if isinstance(node, dict):
        named = {node["format"]} if isinstance(node.get("format"), str) else set()
        return named.union(*(formats_in(value) for value in node.values()))
    if isinstance(node, list):
        return set().union(*(formats_in(value) for value in node))
    return set()


def read_winget(schema_dir, text):
    """Returns a winget manifest and the schema file it names, or raises ValueError."""
    doc = yaml.load(text, Loader=Loader)
    fields = doc if isinstance(doc, dict) else {}
    kind, version = fields.get("ManifestType"), fields.get("ManifestVersion")
    if not isinstance(kind, str) or not isinstance(version, str):
        raise ValueError(f"ManifestType {kind!r}, ManifestVersion {version!r}: not both strings")
    path = schema_dir / f"manifest.{kind}.{version}.json"
    if not path.is_file():
        raise ValueError(f"no vendored schema {path.name}")
    # winget matches the header to the schema's $id regardless of case: the defaultLocale $id is
    # spelt in lower case, the manifests' headers in camel case.
    header = "# yaml-language-server: $schema=" + json.loads(path.read_text())["$id"]
    first = text.partition("\n")[0].rstrip()
    if first.lower() != header.lower():
        raise ValueError(f"first line {first!r} does not name this format; want {header!r}")
    return doc, path


def check(schema_dir, manifest):
    """Prints the verdict on one manifest; returns whether it conforms."""
    try:
        text = manifest.read_text(encoding="utf-8-sig")  # winget and Scoop both allow a BOM
        if manifest.suffix == ".yaml":
            doc, path = read_winget(schema_dir, text)
        elif manifest.suffix == ".json":
            doc, path = json.loads(text), schema_dir / "scoop.schema.json"
        else:
            raise ValueError("neither a winget .yaml nor a Scoop .json")
    except (OSError, ValueError, yaml.YAMLError) as e:  # a JSON decode error is a ValueError
        print(f"FAIL: {manifest}: $: {e}")
        return False
    schema = json.loads(path.read_text())
    cls = jsonschema.validators.validator_for(schema)
    cls.check_schema(schema)
    checker = format_checker(cls)
    unchecked = sorted(formats_in(schema) - checker.checkers.keys())
    if unchecked:
        print(f"FAIL: {manifest}: {path.name} names formats no checker knows: {unchecked}")
        return False
    validator = cls(schema, format_checker=checker)
    errors = sorted(validator.iter_errors(doc), key=lambda e: e.json_path)
    for error in errors:
        print(f"FAIL: {manifest}: {error.json_path}: {error.message}")
    if not errors:
        print(f"ok: {manifest} ({path.name})")
    return not errors


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    results = [check(Path(argv[1]), Path(m)) for m in argv[2:]]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
