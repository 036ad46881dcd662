#!/usr/bin/python3
"""Waits for a process to end, told by the kernel rather than found by
looking again and again.

  process-end.py PID SECONDS   ends as soon as process PID has ended, or
                               fails if it still runs after SECONDS
"""

import os
import select
import sys


def main(pid, seconds):
    try:
        process = os.pidfd_open(pid)
    except ProcessLookupError:
        return
    # The process's descriptor becomes readable when it ends.
    if not select.select([process], [], [], seconds)[0]:
        sys.exit(f"process {pid} still runs after {seconds} s")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(int(sys.argv[1]), float(sys.argv[2]))
