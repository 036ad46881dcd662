"""The third-party parts of Qt's source, as its qt_attribution.json files
describe them, with the corrections beside this file applied."""

import json
from pathlib import Path

HERE = Path(__file__).resolve().parent


def _entries(path):
    # Qt's files break strings over lines and repeat keys, the earlier of
    # two being a note on the later: the last value counts.
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def _covered(folder, entry):
    """The files or folders of the source, relative to its root, that the
    entry describes: its Path, else its Files, else its whole folder."""
    if entry.get("Path"):
        names = [entry["Path"]]
    elif entry.get("Files"):
        names = entry["Files"].split()
    else:
        names = ["."]
    return [(folder / name).as_posix().removesuffix("/.") for name in names]


def load(source_root, corrections_file=HERE / "corrections.json"):
    """Every attribution entry of the source at SOURCE_ROOT, keyed by Id, each
    with "covers" (paths relative to the root) and a valid "LicenseId"."""
    corrections = json.loads(corrections_file.read_text(encoding="utf-8"))
    root = Path(source_root)
    entries = {}
    for file in sorted(root.glob("src/**/qt_attribution.json")) + sorted(
            root.glob("util/**/qt_attribution.json")):
        folder = file.parent.relative_to(root)
        for entry in _entries(file):
            entry = dict(entry)
            fix = corrections.get(entry["Id"], {})
            entry.update(fix.get("set", {}))
            entry["covers"] = fix.get("covers") or _covered(folder, entry)
            entry["folder"] = folder.as_posix()
            entries[entry["Id"]] = entry
    return entries


HEADERS = (".h", ".hh", ".hpp", ".hxx")


def owners(relative_path, entries):
    """The Ids of the entries whose code is in the source file RELATIVE_PATH.
    A header counts only for an entry that names it: the headers in a third
    party's folder declare its code, which an object compiled with them need
    not contain (libpng's include zlib's; HarfBuzz finds PCRE2's config.h);
    a header an entry names holds its data (Unicode's and CLDR's tables)."""
    header = relative_path.endswith(HEADERS)
    return {
        key for key, entry in entries.items()
        if any(relative_path == covered
               or (not header and relative_path.startswith(covered + "/"))
               for covered in entry["covers"])
    }


def licence_text(source_root, entry):
    """The text of the entry's licence file, from Qt's source."""
    name = entry.get("LicenseFile")
    if not name:
        return None
    return (Path(source_root) / entry["folder"] / name).read_text(encoding="utf-8")
