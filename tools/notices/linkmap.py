"""What a GNU ld link map says the linker put into a program: every archive
member it pulled in and every object file it loaded by name."""

import re
from dataclasses import dataclass

MEMBER = re.compile(r"^(\S[^(]*\.a)\(([^)]+)\)")
LOADED = re.compile(r"^LOAD (\S+\.(?:o|obj))$")


@dataclass(frozen=True, order=True)
class Input:
    """An object in the program: a member of an archive, or an object file
    (member empty)."""
    path: str
    member: str = ""

    def __str__(self):
        return f"{self.path}({self.member})" if self.member else self.path


def linked_inputs(map_text):
    """The inputs of the link, from the text of its map."""
    inputs = set()
    section = None
    for line in map_text.splitlines():
        if line.startswith("Archive member included"):
            section = "members"
        elif line.startswith("Discarded input sections") or line.startswith("Memory Configuration"):
            section = None
        elif line.startswith("Linker script and memory map"):
            section = "loads"
        elif section == "members" and (match := MEMBER.match(line)):
            inputs.add(Input(match[1], match[2]))
        elif section == "loads" and (match := LOADED.match(line)):
            inputs.add(Input(match[1]))
    if not inputs:
        raise ValueError("the link map names no input: is it a GNU ld map (-Wl,-Map)?")
    return inputs
