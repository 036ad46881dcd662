"""Qt's build tree, asked through ninja: the objects in each of its archives,
and the sources each object was compiled from."""

import subprocess
from pathlib import Path


def _ninja(build, *arguments):
    return subprocess.run(["ninja", "-C", str(build), *arguments], check=True,
                          capture_output=True, text=True).stdout


class QtTree:
    def __init__(self, build):
        self.build = Path(build)
        if not (self.build / ".ninja_deps").is_file():
            raise FileNotFoundError(
                f"{self.build} has no .ninja_deps: Qt's build tree is needed to know what "
                "each of its objects was compiled from; scripts/windows-qt keeps it beside "
                "the cache (build Qt again with it if it was removed)")
        self._deps = self._read_deps()

    def _read_deps(self):
        deps, target = {}, None
        for line in _ninja(self.build, "-t", "deps").splitlines():
            if not line.strip():
                target = None
            elif not line.startswith(" "):
                target = line.split(": #deps", 1)[0]
                deps[target] = []
            elif target is not None:
                deps[target].append(line.strip())
        return deps

    def archive_objects(self, archive):
        """The objects the build tree's ARCHIVE (a path relative to it) is made of."""
        objects, inputs = [], False
        for line in _ninja(self.build, "-t", "query", archive).splitlines():
            if line.startswith("  input:"):
                inputs = True
            elif line.startswith("  outputs:"):
                inputs = False
            elif inputs and not line.strip().startswith("|"):
                objects.append(line.strip())
        return objects

    def object_for_installed(self, relative):
        """The build tree's object that Qt installed as .../objects-<config>/
        TARGET/REST (RELATIVE to the install prefix)."""
        parts = Path(relative).parts
        at = next((i for i, part in enumerate(parts) if part.startswith("objects-")), None)
        if at is None or len(parts) < at + 3:
            raise LookupError(f"{relative} is not an object Qt installs as objects-<config>/...")
        suffix = f"CMakeFiles/{parts[at + 1]}.dir/{Path(*parts[at + 2:]).as_posix()}"
        matches = [target for target in self._deps if target.endswith(suffix)]
        if len(matches) != 1:
            raise LookupError(f"no single object of Qt's build tree for {relative}: {matches}")
        return matches[0]

    def sources(self, target):
        """The files TARGET was compiled from, as absolute paths."""
        if target not in self._deps:
            raise LookupError(f"Qt's build tree records no sources for {target}")
        return [str((self.build / path).resolve()) if not path.startswith("/") else path
                for path in self._deps[target]]
