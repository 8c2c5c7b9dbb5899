#!/usr/bin/env python3
"""Enough photos for a map, none of which can be placed among the others, through the built
program's headless import: copies of three beach photos from three corners of the flight (50-70 m
apart, exiftool's reading of their GPS), too far apart to share the features that would tie them.
The run ends with exit 1 and one line that says so in the user's words:
"processing ended with FAILED_PROCESSING: in STITCH: none of the 3 captures could be placed among
the others: too few features matched between them".

Usage: check_photos_none_placed.py PROGRAM PHOTO_FOLDER WORK_FOLDER
Exit 0 passed, 1 failed, 77 skipped (no program, photos or exiftool).
"""
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_main_job import copy_photos, fail, named_photos_arguments, run_headless, tillora_lines  # noqa: E402

PHOTOS = ("DJI_0018.JPG", "DJI_0024.JPG", "DJI_0030.JPG")
REASON = ("Tillora: import::process: processing ended with FAILED_PROCESSING: in STITCH: none of the 3 captures "
          "could be placed among the others: too few features matched between them")


def ground_distances(folder):
    """The photos' pairwise distances in metres from exiftool's GPS reading (local flat earth)."""
    out = subprocess.run(["exiftool", "-n", "-json", "-GPSLatitude", "-GPSLongitude"] +
                         [os.path.join(folder, name) for name in PHOTOS], capture_output=True, text=True,
                         check=True).stdout
    points = [(p["GPSLatitude"], p["GPSLongitude"]) for p in json.loads(out)]
    lat0, lon0 = points[0]
    metres = [((lat - lat0) * 111000.0, (lon - lon0) * 111000.0 * math.cos(math.radians(lat0))) for lat, lon in points]
    return [math.dist(metres[i], metres[j]) for i in range(len(metres)) for j in range(i + 1, len(metres))]


def main():
    program, photos, work = named_photos_arguments(__doc__, PHOTOS)
    distances = ground_distances(photos)
    if min(distances) < 45:
        fail("the photos lie closer than 45 m: %s" % distances)
    folder = os.path.join(work, "photos")
    copy_photos(photos, PHOTOS, folder)
    result = run_headless(program, folder, os.path.join(work, "home"))
    lines = tillora_lines(result.stderr)
    if result.returncode != 1 or lines != [REASON]:
        fail("exit %d, %s" % (result.returncode, lines))
    print("passed: %s" % lines[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())
