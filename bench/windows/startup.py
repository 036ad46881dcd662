#!/usr/bin/env python3
"""Start-up of the Windows programs under Wine: from the spawn of the Wine
loader to the first paint of the main window, Murmurine beside its floor, a
bare window of the same make-up built the same way.

Each program prints a line at its first paint and ends; the time is taken as
that line arrives, so Wine's clock need not agree with this one. Every
repetition runs the two in a pair, in shuffled order, so that load on a shared
machine hits both alike; the figures are medians.

Usage: startup.py SESSION-SCRIPT SESSION MURMURINE.EXE FLOOR.EXE [REPETITIONS]
"""
import random
import statistics
import subprocess
import sys
import time


def first_paint_seconds(session_script, session, program):
    start = time.monotonic()
    with subprocess.Popen([session_script, "run", session, program],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as run:
        line = run.stdout.readline()
        painted = time.monotonic() - start
        run.wait(timeout=60)
    if not line.strip():
        sys.exit(f"{program} ended without painting a window")
    return painted


def main():
    session_script, session, murmurine, floor = sys.argv[1:5]
    repetitions = int(sys.argv[5]) if len(sys.argv) > 5 else 20
    programs = {"Murmurine": murmurine, "floor": floor}
    times = {name: [] for name in programs}
    for _ in range(repetitions):
        pair = list(programs)
        random.shuffle(pair)
        for name in pair:
            times[name].append(first_paint_seconds(session_script, session, programs[name]))
    medians = {name: statistics.median(values) for name, values in times.items()}
    print(f"Start-up under Wine, spawn to first paint, median of {repetitions}:")
    for name, median in medians.items():
        print(f"  {name:10} {median * 1000:7.0f} ms")
    print(f"  ratio      {medians['Murmurine'] / medians['floor']:7.2f}")


if __name__ == "__main__":
    main()
