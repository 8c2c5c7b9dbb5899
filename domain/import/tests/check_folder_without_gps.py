#!/usr/bin/env python3
"""A photo folder whose photos carry no position, through the built program's headless import:
copies of three real drone photos with every GPS tag removed by exiftool (which then reads none
back); their camera angles and heights above take-off (the drone's XMP) stay.

- Without anything beside them the run ends with exit 1 and the one line "scan failed: No GPS
  information found in your images.", nothing more.
- With a ground-control list (gcp_list.txt) beside them the same line goes on to say that the list
  is not read, what the program places each photo by (the GPS position and camera angles recorded
  in the photo itself) and how to give it that (the EXIF GPS tags, e.g. with exiftool).
- Done as that line says (exiftool copies the positions back into the photos' EXIF GPS tags), the
  same folder, list and all, goes past the scan and is processed: "N of 3 photos used".

Usage: check_folder_without_gps.py PROGRAM PHOTO_FOLDER WORK_FOLDER
Exit 0 passed, 1 failed, 77 skipped (no program, photos or exiftool).
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_main_job import (check_report, copy_photos, fail, named_photos_arguments, run_headless,  # noqa: E402
                            tillora_lines)

PHOTOS = ("DJI_0030.JPG", "DJI_0031.JPG", "DJI_0032.JPG")
NO_GPS = "Tillora: import::process: scan failed: No GPS information found in your images."
LIST_NOT_READ = (" The ground-control list gcp_list.txt is not read: Tillora places each image at the GPS position"
                 " (and with the camera angles) recorded in the image itself. Write each image's position into"
                 " its EXIF GPS tags (for example with exiftool) and import the images again.")
# Surveyed points in WGS 84 / UTM zone 15N, each marked in one of the photos (pixel column, row).
GCP_LIST = "EPSG:32615\n" + "".join("%.3f %.3f 158.500 %d %d %s\n" % (511000.0 + 10 * i, 4990000.0 + 10 * i,
                                                                      2000, 1500, name)
                                    for i, name in enumerate(PHOTOS))


def positions(folder):
    """exiftool's reading of each photo's GPS latitude and longitude (None where it finds none)."""
    out = subprocess.run(["exiftool", "-n", "-json", "-GPSLatitude", "-GPSLongitude"] +
                         [os.path.join(folder, name) for name in PHOTOS], capture_output=True, text=True,
                         check=True).stdout
    return {os.path.basename(p["SourceFile"]): (p.get("GPSLatitude"), p.get("GPSLongitude")) for p in json.loads(out)}


def same_place(a, b):
    """Within 1e-7 degrees (about a centimetre): EXIF keeps positions as rationals."""
    return None not in a + b and all(abs(x - y) < 1e-7 for x, y in zip(a, b))


def main():
    program, photos, work = named_photos_arguments(__doc__, PHOTOS)

    folder = os.path.join(work, "photos")
    copy_photos(photos, PHOTOS, folder)
    original = positions(photos)
    if any(None in original[name] for name in PHOTOS):
        fail("the source photos carry no GPS position: %s" % original)
    subprocess.run(["exiftool", "-q", "-overwrite_original", "-gps:all=", folder], check=True, capture_output=True)
    stripped = positions(folder)
    if any(value != (None, None) for value in stripped.values()) or len(stripped) != len(PHOTOS):
        fail("exiftool still reads positions in the copies: %s" % stripped)
    home = os.path.join(work, "home")

    # Nothing beside the photos: the reason alone.
    result = run_headless(program, folder, home)
    if result.returncode != 1 or tillora_lines(result.stderr) != [NO_GPS]:
        fail("without a list: exit %d, %s" % (result.returncode, tillora_lines(result.stderr)))

    # A ground-control list beside them: that it is not read, what places the photos, how to give it.
    gcp_list = os.path.join(folder, "gcp_list.txt")
    with open(gcp_list, "w", encoding="utf-8") as handle:
        handle.write(GCP_LIST)
    result = run_headless(program, folder, home)
    if result.returncode != 1 or tillora_lines(result.stderr) != [NO_GPS + LIST_NOT_READ]:
        fail("with a list: exit %d, %s" % (result.returncode, tillora_lines(result.stderr)))
    with open(gcp_list, encoding="utf-8") as handle:
        if handle.read() != GCP_LIST:
            fail("the ground-control list was changed")

    # Done as the line says: the positions written back into the EXIF GPS tags.
    for name in PHOTOS:
        subprocess.run(["exiftool", "-q", "-overwrite_original", "-tagsFromFile", os.path.join(photos, name),
                        "-gps:all", os.path.join(folder, name)], check=True, capture_output=True)
    restored = positions(folder)
    if not all(same_place(restored[name], original[name]) for name in PHOTOS):
        fail("exiftool did not write the positions back: %s" % restored)
    result = run_headless(program, folder, home)
    if any("scan failed" in line for line in tillora_lines(result.stderr)):
        fail("with the positions written back: %s" % tillora_lines(result.stderr))
    check_report(result.returncode, result.stderr, len(PHOTOS))

    print("passed: %s" % tillora_lines(result.stderr)[-1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
