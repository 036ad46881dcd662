#!/usr/bin/env python3
"""Start-up of the Windows programs under Wine: from the spawn of the Wine
loader to the moment the main window is mapped on the X display, Murmurine
beside its floor, a bare window of the same make-up built the same way.

The mapping is seen by a passive listener, xev on the root window, which only
receives the X server's notifications: polling the display from outside
competes with the program for the server and the CPU, and slows the start it
measures. Each program ends at its first paint. Every repetition runs the two
in a pair, in shuffled order, so that load on a shared machine hits both
alike; the figures are medians.

Usage: startup.py SESSION-SCRIPT SESSION MURMURINE.EXE FLOOR.EXE [REPETITIONS]
"""
import os
import queue
import random
import re
import statistics
import subprocess
import sys
import threading
import time

CREATED = re.compile(r"window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width (\d+), height (\d+)")
MAPPED = re.compile(r"event 0x[0-9a-f]+, window (0x[0-9a-f]+), override")
# Wine maps windows of a pixel or so of its own as a program starts; a
# program's window is larger than this in both directions.
SMALLEST_WINDOW = 100


class MapListener:
    """Notes the instant each program window is mapped on the display."""

    def __init__(self, display):
        self.mapped = queue.Queue()
        self.xev = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
            env=dict(os.environ, DISPLAY=display),
            stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # xev prints each event as a heading line and indented fields.
        event, large = "", set()
        for line in self.xev.stdout:
            if not line.startswith(" "):
                event = line.split(" ", 1)[0]
            elif event == "CreateNotify" and (created := CREATED.search(line)):
                window, width, height = created.group(1), *map(int, created.group(2, 3))
                if min(width, height) >= SMALLEST_WINDOW:
                    large.add(window)
            elif event == "MapNotify" and (mapped := MAPPED.search(line)):
                if mapped.group(1) in large:
                    self.mapped.put(time.monotonic())

    def next_map_after(self, instant):
        while True:
            mapped = self.mapped.get(timeout=60)
            if mapped >= instant:
                return mapped

    def close(self):
        self.xev.terminate()
        self.xev.wait()


def session_display(session):
    with open(os.path.join(session, "env"), encoding="utf-8") as env:
        for line in env:
            name, _, value = line.strip().partition("=")
            if name == "DISPLAY":
                return value
    sys.exit(f"No display in the Wine session {session}")


def mapped_seconds(listener, session_script, session, program):
    start = time.monotonic()
    with subprocess.Popen([session_script, "run", session, program],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as run:
        try:
            mapped = listener.next_map_after(start)
        except queue.Empty:
            sys.exit(f"{program} mapped no window within a minute")
        run.wait(timeout=60)
    return mapped - start


def main():
    session_script, session, murmurine, floor = sys.argv[1:5]
    repetitions = int(sys.argv[5]) if len(sys.argv) > 5 else 20
    programs = {"Murmurine": murmurine, "floor": floor}
    times = {name: [] for name in programs}
    listener = MapListener(session_display(session))
    try:
        # Unmeasured: the first start of each reads Wine's and its own files
        # from disk, and gives the listener time to take its place.
        for program in programs.values():
            mapped_seconds(listener, session_script, session, program)
        for _ in range(repetitions):
            pair = list(programs)
            random.shuffle(pair)
            for name in pair:
                times[name].append(
                    mapped_seconds(listener, session_script, session, programs[name]))
    finally:
        listener.close()
    medians = {name: statistics.median(values) for name, values in times.items()}
    print(f"Start-up under Wine, spawn to the window mapped, median of {repetitions}:")
    for name, median in medians.items():
        print(f"  {name:10} {median * 1000:7.0f} ms")
    print(f"  ratio      {medians['Murmurine'] / medians['floor']:7.2f}")


if __name__ == "__main__":
    main()
