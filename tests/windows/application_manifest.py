#!/usr/bin/env python3
"""Reads the application manifest out of a Windows program, prints it, and
checks what Windows reads in it: the program runs with its user's rights, is
written for Windows 10 and 11, takes paths longer than 260 characters, uses
UTF-8 as its code page, and leaves its DPI awareness to Qt, or names exactly
the one Qt asks for.

Usage: application_manifest.py PROGRAM.EXE
"""
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
NAMESPACES = {
    "v1": "urn:schemas-microsoft-com:asm.v1",
    "v3": "urn:schemas-microsoft-com:asm.v3",
    "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
    "settings2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "settings2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
    "settings2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings",
}
# Resource type 24 (RT_MANIFEST), name 1: the manifest Windows reads as a
# program starts.
MANIFEST = ["--type=24", "--name=1"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def texts(root, path):
    return [element.text for element in root.findall(path, NAMESPACES)]


def main(program):
    listed = subprocess.run(["wrestool", "--list", *MANIFEST, program],
                            check=True, capture_output=True, text=True).stdout
    if len(listed.splitlines()) != 1:
        print(f"FAIL: not exactly one manifest in {program}: {listed!r}", file=sys.stderr)
        return 1
    manifest = subprocess.run(["wrestool", "--extract", "--raw", *MANIFEST, program],
                              check=True, capture_output=True).stdout
    print(manifest.decode("utf-8"))
    root = ElementTree.fromstring(manifest)

    levels = [element.get("level") for element in root.findall(
        "v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel",
        NAMESPACES)]
    check(levels == ["asInvoker"], f"execution level {levels}, not asInvoker")
    systems = [element.get("Id") for element in root.findall(
        "compatibility:compatibility/compatibility:application/compatibility:supportedOS",
        NAMESPACES)]
    check(WINDOWS_10_AND_11 in systems, f"Windows 10 and 11 are not among {systems}")

    settings = "v3:application/v3:windowsSettings/"
    check(texts(root, settings + "settings2016:longPathAware") == ["true"],
          "not long-path aware")
    check(texts(root, settings + "settings2019:activeCodePage") == ["UTF-8"],
          "UTF-8 is not its code page")
    check(texts(root, settings + "settings2005:dpiAware") == [],
          "it names a DPI awareness of Windows Vista's kind")
    awareness = texts(root, settings + "settings2016:dpiAwareness")
    check(awareness in ([], ["PerMonitorV2"]),
          f"DPI awareness {awareness}: none or exactly PerMonitorV2")

    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
