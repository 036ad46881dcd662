"""The engine's two commands against writing the same number of texts."""

import json
import subprocess

BASELINE = "BM_Baseline800Writes"
FIGURES = {
    "BM_GenerateSaying": "engine generation (µs)",
    "BM_ScrambleSaying": "engine scramble (µs)",
}
TO_MICROSECONDS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def measure(program):
    """Returns {figure: (engine median, baseline median)} in µs."""
    # Interleaved repetitions: the speed of loops this short shifts from one
    # process to the next and over time, and a shift must land on the engine
    # and the floor alike.
    finished = subprocess.run(
        [program, "--benchmark_format=json", "--benchmark_min_time=0.05",
         "--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=False)
    if finished.returncode != 0:
        raise RuntimeError(f"{program} failed ({finished.returncode}): {finished.stderr}")
    medians = {}
    for benchmark in json.loads(finished.stdout)["benchmarks"]:
        if benchmark.get("aggregate_name") == "median":
            medians[benchmark["run_name"]] = (
                benchmark["real_time"] * TO_MICROSECONDS[benchmark["time_unit"]])
    baseline = medians[BASELINE]
    return {figure: (medians[name], baseline) for name, figure in FIGURES.items()}
