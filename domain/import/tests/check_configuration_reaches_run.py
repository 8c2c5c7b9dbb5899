#!/usr/bin/env python3
"""The program configuration given with "-c" (INI text, backslash-n between lines as README writes
it) and "-f" (an INI file) reaches the processing engine of a headless import: copies of three
beach photos are imported once without options and once with each, and the run's log names the
worker threads and the memory budget its feature graph was built with
("GraphBuilder constructed with initial MaxMemory 2000 MB and 3 threads"). Keys of the "pipeline"
section set them; without options the run keeps the program's own choice.

Usage: check_configuration_reaches_run.py PROGRAM PHOTO_FOLDER WORK_FOLDER
Exit 0 passed, 1 failed, 77 skipped (no program, photos or exiftool).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_main_job import copy_photos, fail, named_photos_arguments, run_headless  # noqa: E402

PHOTOS = ("DJI_0019.JPG", "DJI_0020.JPG", "DJI_0021.JPG")
GRAPH = re.compile(r"GraphBuilder constructed with initial MaxMemory (\d+) MB and (\d+) threads")


def run_logs(home):
    """The text of every run log (one per project) the program left in `home`."""
    texts = []
    for root, _, files in os.walk(home):
        for name in files:
            if name.endswith("_logfile.log"):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as log:
                    texts.append(log.read())
    return texts


def graph_budget(program, folder, home, *options):
    """(memory in MB, threads) of the feature graph of the one run made with `options`."""
    result = run_headless(program, folder, home, *options)
    found = [match.groups() for text in run_logs(home) for match in GRAPH.finditer(text)]
    if not found:
        fail("options %s: the run's log names no feature graph (exit %d): %s" %
             (list(options), result.returncode, result.stderr.strip().splitlines()[-3:]))
    if len(set(found)) != 1:
        fail("options %s: feature graphs of different budgets: %s" % (list(options), found))
    return tuple(int(value) for value in found[0])


def main():
    program, photos, work = named_photos_arguments(__doc__, PHOTOS)
    folder = os.path.join(work, "photos")
    copy_photos(photos, PHOTOS, folder)
    memory, threads = graph_budget(program, folder, os.path.join(work, "home-plain"))
    if memory == 2000 or threads in (2, 3):
        fail("the program's own budget is already one the options ask for: %d MB, %d threads" % (memory, threads))

    config_file = os.path.join(work, "engine.ini")
    with open(config_file, "w", encoding="utf-8") as out:
        out.write("# the budget of a small machine\n[pipeline]\nmax_mem_mb = 2000\nmax_threads = 2\n")
    # The memory budget the program chooses follows the memory free at the time: None takes any.
    cases = [
        # README's form: one argument, the two characters backslash and n between lines.
        (["-c", "[pipeline]\\nmax_threads=3"], (None, 3)),
        (["--config", "[pipeline]\\nmax_mem_mb=2000\\nmax_threads=3"], (2000, 3)),
        (["-f", config_file], (2000, 2)),
        # The file is read after the texts of "-c", whatever their order on the command line: its
        # keys win.
        (["--config-file", config_file, "-c", "[pipeline]\\nmax_threads=3"], (2000, 2)),
    ]
    for index, (options, expected) in enumerate(cases):
        got = graph_budget(program, folder, os.path.join(work, "home-%d" % index), *options)
        if any(want is not None and want != value for want, value in zip(expected, got)):
            fail("options %s: feature graph of %d MB and %d threads, expected %s MB and %s threads" %
                 ((options,) + got + tuple("any" if want is None else want for want in expected)))
    print("passed: the program's own budget %d MB and %d threads; every option's budget reached the run" %
          (memory, threads))
    return 0


if __name__ == "__main__":
    sys.exit(main())
