"""Runs the three benchmarks from a build directory and prints one table.

Usage: python3 bench/runner BUILD_DIR"""

import os
import sys

import engine
import flicker
import startup
import table
import xserver


def main(build):
    def program(*path):
        return os.path.join(build, "bench", *path)

    results = {}
    with xserver.virtual_display() as display:
        environment = xserver.qt_environment(display)
        print(f"Start-up: {startup.RUNS} alternating runs of each program", flush=True)
        results.update(startup.measure(program("startup", "startup_form1"),
                                       program("startup", "startup_floor"), environment))
        print("Flicker: the window against a bare box", flush=True)
        results.update(flicker.measure(program("flicker", "flicker_bench"), environment))
    print("Engine: engine_bench against its floor of 800 writes", flush=True)
    results.update(engine.measure(program("engine", "engine_bench")))
    print()
    print(table.render(results))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
