#!/usr/bin/env python3
"""Times whole processes: the program from start to its first figure saved as
a bitmap (FirstFigure) against a bare Qt Widgets program that shows one
Japanese label (BareLabel), and optionally the toolkit's floor for this
window (WindowFloor: the same visible widgets and figure pixels in plain Qt,
without the program's own work). They run alternately, so that a busy moment of
the machine falls on both alike; each is started a few times first to warm
the caches. Prints the median wall time and the median peak resident memory
of each, and the ratios of the program and of the floor to the bare one."""

import argparse
import os
import statistics
import sys
import tempfile
import time


def run_once(argv, env, log):
    """Wall time in ms and peak resident memory in MB of one whole run. The
    program's messages go to `log` and are shown only when it fails."""
    actions = [(os.POSIX_SPAWN_OPEN, 2, log, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    elapsed = (time.perf_counter() - start) * 1000.0
    if os.waitstatus_to_exitcode(status) != 0:
        with open(log, encoding="utf-8", errors="replace") as messages:
            sys.stderr.write(messages.read())
        sys.exit(f"{argv[0]} failed with status {status}")
    return elapsed, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("first_figure", help="path of the FirstFigure program")
    parser.add_argument("bare_label", help="path of the BareLabel program")
    parser.add_argument("--floor", help="path of the WindowFloor program, timed as well")
    parser.add_argument("--runs", type=int, default=15, help="timed runs of each (default 15)")
    parser.add_argument("--warmup", type=int, default=2, help="untimed runs of each first (default 2)")
    args = parser.parse_args()

    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    with tempfile.TemporaryDirectory() as folder:
        programs = {
            "first figure": [os.path.abspath(args.first_figure), os.path.join(folder, "figure.bmp")],
            "bare label": [os.path.abspath(args.bare_label)],
        }
        if args.floor:
            # Shows the figure the first figure run has just saved.
            programs["window floor"] = [os.path.abspath(args.floor), os.path.join(folder, "figure.bmp")]
        results = {name: [] for name in programs}
        for round_ in range(args.warmup + args.runs):
            for name, argv in programs.items():
                measured = run_once(argv, env, os.path.join(folder, "messages.txt"))
                if round_ >= args.warmup:
                    results[name].append(measured)
        if os.path.getsize(os.path.join(folder, "figure.bmp")) != 54 + 600 * 600 * 3:
            sys.exit("the figure bitmap is not 600 x 600")

    medians = {}
    for name, runs in results.items():
        times = [t for t, _ in runs]
        memory = [m for _, m in runs]
        medians[name] = (statistics.median(times), statistics.median(memory))
        print(f"{name:13s} median {medians[name][0]:7.1f} ms (min {min(times):6.1f}, max {max(times):6.1f})"
              f"   peak memory median {medians[name][1]:6.1f} MB")
    program, bare = medians["first figure"], medians["bare label"]
    print(f"ratio program / bare: time {program[0] / bare[0]:.2f}, peak memory {program[1] / bare[1]:.2f}"
          f"   ({args.runs} alternating runs each, {os.cpu_count()} cores, load {os.getloadavg()[0]:.2f})")
    if args.floor:
        floor = medians["window floor"]
        print(f"ratio window floor / bare: time {floor[0] / bare[0]:.2f}, peak memory {floor[1] / bare[1]:.2f}")


if __name__ == "__main__":
    main()
