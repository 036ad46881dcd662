"""The toolchain's runtime pieces in a program, named by the Debian packages
their files come from and the table in runtime.json."""

import fnmatch
import functools
import json
import os
import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent


def _dpkg(*arguments):
    return subprocess.run(["dpkg-query", *arguments], check=True, capture_output=True,
                          text=True).stdout


@functools.cache
def owner(path):
    """The Debian package that installed PATH, or None."""
    result = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)],
                            capture_output=True, text=True)
    return result.stdout.split(":", 1)[0] if result.returncode == 0 else None


def package_facts(package):
    """Version, architecture, source package and its version of PACKAGE."""
    fields = "${Version}\t${Architecture}\t${source:Package}\t${source:Version}"
    version, arch, source, source_version = _dpkg("-W", f"-f={fields}", package).split("\t")
    return {"package": package, "version": version, "arch": arch, "source": source,
            "source_version": source_version}


def copyright_text(package):
    """Debian's copyright file of PACKAGE: its copyright lines and licences."""
    return Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8")


def table():
    return json.loads((HERE / "runtime.json").read_text(encoding="utf-8"))


def component_of(path, entries):
    """The runtime entry that the file PATH belongs to, and its package."""
    package = owner(os.path.realpath(path))
    if package is None:
        return None, None
    name = os.path.basename(path)
    for entry in entries:
        if package in entry["packages"] and any(fnmatch.fnmatch(name, pattern)
                                                for pattern in entry["files"]):
            return entry, package
    return None, package
