#!/usr/bin/env python3
"""A stray GPS fix among real drone photos, through the built program's headless import: copies of
the 18 beach photos, with exiftool writing the fault into the copies.

- One photo whose GPS says latitude and longitude 0 (what a GPS without a fix writes) is left out
  alone, the others make the map: exit 2, "<photo> left out: its GPS position lies N km from the
  other 17 photos (latitude and longitude 0: the GPS had no fix)" with N the distance from exiftool's
  positions to the nearest of the others, then "17 of 18 photos used".
- Two photos 1,906 km apart are too few for a map, both with a position: exit 1, "Only 2 images
  were read: a map is made of at least 3 overlapping images of one flight."
- Two halves of the flight 1,906 km apart are two areas: exit 1, "The images lie up to 1906 km
  apart: ... Import the images of each area on their own."

Usage: check_stray_gps_fix.py PROGRAM PHOTO_FOLDER WORK_FOLDER
Exit 0 passed, 1 failed, 77 skipped (no program, photos or exiftool).
"""
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_main_job import check_report, copy_photos, fail, named_photos_arguments, run_headless, tillora_lines  # noqa: E402

PHOTOS = tuple("DJI_%04d.JPG" % n for n in range(18, 36))
STRAY = "DJI_0035.JPG"
# 17.14 degrees of latitude: 1,906 km north.
SHIFT = 17.14
PREFIX = "Tillora: import::process: scan failed: "


def positions(folder, names):
    out = subprocess.run(["exiftool", "-n", "-json", "-GPSLatitude", "-GPSLongitude"] +
                         [os.path.join(folder, name) for name in names], capture_output=True, text=True,
                         check=True).stdout
    return {os.path.basename(p["SourceFile"]): (p["GPSLatitude"], p["GPSLongitude"]) for p in json.loads(out)}


def kilometres(a, b):
    """Great-circle distance on the WGS 84 mean sphere."""
    (lat1, lon1), (lat2, lon2) = [(math.radians(x), math.radians(y)) for x, y in (a, b)]
    h = math.sin((lat2 - lat1) / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    return 2 * 6371.0088 * math.asin(math.sqrt(h))


def move(folder, places):
    """Writes each photo's new (latitude, longitude) into its EXIF GPS tags."""
    for name, (lat, lon) in places.items():
        subprocess.run(["exiftool", "-q", "-overwrite_original", "-GPSLatitude=%.8f" % abs(lat),
                        "-GPSLatitudeRef=" + ("N" if lat >= 0 else "S"), "-GPSLongitude=%.8f" % abs(lon),
                        "-GPSLongitudeRef=" + ("E" if lon >= 0 else "W"), os.path.join(folder, name)],
                       check=True, capture_output=True)
    read = positions(folder, list(places))
    for name, place in places.items():
        if kilometres(read[name], place) > 0.001:
            fail("exiftool did not write %s to %s: %s" % (place, name, read[name]))


def main():
    program, photos, work = named_photos_arguments(__doc__, PHOTOS)
    original = positions(photos, PHOTOS)
    home = os.path.join(work, "home")

    # Two photos far apart: too few, though both have a position.
    pair = os.path.join(work, "pair")
    copy_photos(photos, PHOTOS[:2], pair)
    lat, lon = original[PHOTOS[1]]
    move(pair, {PHOTOS[1]: (lat + SHIFT, lon)})
    result = run_headless(program, pair, home)
    expected = PREFIX + "Only 2 images were read: a map is made of at least 3 overlapping images of one flight."
    if result.returncode != 1 or tillora_lines(result.stderr) != [expected]:
        fail("two photos far apart: exit %d, %s" % (result.returncode, tillora_lines(result.stderr)))

    # Two halves far apart: two areas.
    halves = os.path.join(work, "halves")
    copy_photos(photos, PHOTOS, halves)
    move(halves, {name: (original[name][0] + SHIFT, original[name][1]) for name in PHOTOS[9:]})
    result = run_headless(program, halves, home)
    lines = tillora_lines(result.stderr)
    if result.returncode != 1 or len(lines) != 1 or not lines[0].startswith(PREFIX + "The images lie up to 19") or \
            not lines[0].endswith("Import the images of each area on their own."):
        fail("two halves far apart: exit %d, %s" % (result.returncode, lines))

    # One photo without a fix: left out alone.
    flight = os.path.join(work, "flight")
    copy_photos(photos, PHOTOS, flight)
    move(flight, {STRAY: (0.0, 0.0)})
    nearest = min(kilometres((0.0, 0.0), original[name]) for name in PHOTOS if name != STRAY)
    result = run_headless(program, flight, home)
    check_report(result.returncode, result.stderr, len(PHOTOS))
    lines = tillora_lines(result.stderr)
    stray = [line for line in lines if line.startswith("Tillora: warning: " + os.path.join(flight, STRAY) + " left out: ")]
    expected = "its GPS position lies {:,} km from the other 17 photos (latitude and longitude 0: the GPS had no fix)"
    if result.returncode != 2 or len(stray) != 1 or not stray[0].endswith(expected.format(round(nearest))):
        fail("one photo at 0, 0 (%.0f km away): exit %d, %s" % (nearest, result.returncode, lines))
    if lines[-1] != "Tillora: 17 of 18 photos used":
        fail("one photo at 0, 0: %s" % lines[-1])

    print("passed: %s" % stray[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())
