"""The window's flicker against a bare box given the same writes."""

import subprocess

FIGURES = {
    "generation": "generation, 800 painted writes (ms)",
    "scramble": "scramble, 801 or 802 painted writes (ms)",
}


def measure(program, environment):
    """Returns {figure: (murmurine median, floor median)} in ms."""
    finished = subprocess.run([program], env=environment, capture_output=True,
                              text=True, check=False)
    if finished.returncode != 0:
        raise RuntimeError(f"{program} failed ({finished.returncode}): {finished.stderr}")
    results = {}
    for line in finished.stdout.splitlines():
        fields = line.split("\t")
        if fields[0] in FIGURES:
            results[FIGURES[fields[0]]] = (int(fields[1]) / 1e6, int(fields[2]) / 1e6)
    if len(results) != len(FIGURES):
        raise RuntimeError(f"{program} printed no figures: {finished.stdout}")
    return results
