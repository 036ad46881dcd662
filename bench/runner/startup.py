"""Time to the first paint and peak memory of the two start-up programs."""

import os
import statistics
import subprocess
import time

# Start-up times scatter by several per cent from one launch to the next; with
# much fewer launches the ratio of the medians wanders by as much.
RUNS = 60
WARM_UP_RUNS = 2


def _launch(program, environment):
    """Returns (nanoseconds from spawn to first paint, peak RSS in KiB)."""
    # Read just before the spawn, on the clock the program prints at its paint.
    spawned_at = time.monotonic_ns()
    child = subprocess.Popen([program], env=environment,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    printed = child.stdout.read()
    complaints = child.stderr.read()
    # wait4 rather than wait: it also gives the child's resource usage.
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    child.stdout.close()
    child.stderr.close()
    if child.returncode != 0 or not printed.strip().isdigit():
        raise RuntimeError(f"{program} failed ({child.returncode}): "
                           f"{complaints.decode(errors='replace')}")
    return int(printed) - spawned_at, usage.ru_maxrss


def measure(murmurine, floor, environment):
    """Alternates the two programs, each going first every other time, so drift
    in the machine and warm caches favour neither.

    Returns {figure: (murmurine median, floor median)} in ms and MiB."""
    times = {murmurine: [], floor: []}
    peaks = {murmurine: [], floor: []}
    for run in range(WARM_UP_RUNS + RUNS):
        for program in (murmurine, floor) if run % 2 == 0 else (floor, murmurine):
            elapsed, peak = _launch(program, environment)
            if run >= WARM_UP_RUNS:
                times[program].append(elapsed / 1e6)
                peaks[program].append(peak / 1024)
    return {
        "start-up to first paint (ms)":
            (statistics.median(times[murmurine]), statistics.median(times[floor])),
        "start-up peak memory (MiB)":
            (statistics.median(peaks[murmurine]), statistics.median(peaks[floor])),
    }
