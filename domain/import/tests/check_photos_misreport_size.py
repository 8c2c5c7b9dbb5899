#!/usr/bin/env python3
"""Photos that all lie about their size, through the built program's headless import: copies of
three beach photos whose JPEG frame header (the SOF marker) is rewritten to say 65500 x 65500
pixels, so that none of them decodes. The run ends with exit 1 and one line that says, photo by
photo, why none could be read, not only that the images could not be aligned: "... Aligning of
images for chunk failed: none of its 3 captures could be read (DJI_0018.JPG: <why>; DJI_0024.JPG:
<why>; DJI_0030.JPG: <why>)", each why naming the size the header gives, in the program's words.

Usage: check_photos_misreport_size.py PROGRAM PHOTO_FOLDER WORK_FOLDER
Exit 0 passed, 1 failed, 77 skipped (no program, photos or exiftool).
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_main_job import copy_photos, fail, named_photos_arguments, run_headless, tillora_lines  # noqa: E402

PHOTOS = ("DJI_0018.JPG", "DJI_0024.JPG", "DJI_0030.JPG")
SOF_MARKERS = (0xC0, 0xC1, 0xC2)


def claim_size(path, width, height):
    """Rewrites the first frame header of the JPEG to the given size; the rest stays."""
    with open(path, "rb") as handle:
        data = bytearray(handle.read())
    at = 2
    while at + 4 <= len(data):
        if data[at] != 0xFF:
            fail("%s: no JPEG marker at %d" % (path, at))
        marker = data[at + 1]
        length = struct.unpack(">H", data[at + 2:at + 4])[0]
        if marker in SOF_MARKERS:
            data[at + 5:at + 9] = struct.pack(">HH", height, width)
            with open(path, "wb") as handle:
                handle.write(data)
            return
        at += 2 + length
    fail("%s: no frame header" % path)


def main():
    program, photos, work = named_photos_arguments(__doc__, PHOTOS)
    folder = os.path.join(work, "photos")
    copy_photos(photos, PHOTOS, folder)
    for name in PHOTOS:
        claim_size(os.path.join(folder, name), 65500, 65500)
    result = run_headless(program, folder, os.path.join(work, "home"))
    lines = tillora_lines(result.stderr)
    if result.returncode != 1 or len(lines) != 1:
        fail("exit %d, %s" % (result.returncode, lines))
    line = lines[0]
    start = line.find("none of its 3 captures could be read (")
    if start < 0 or not line.endswith(")"):
        fail("the line does not say why each photo could not be read: %s" % line)
    reasons = line[start + len("none of its 3 captures could be read ("):-1].split("; ")
    if sorted(reason.split(": ", 1)[0] for reason in reasons) != sorted(PHOTOS) or \
            any("its header gives 65500 x 65500 pixels" not in reason for reason in reasons):
        fail("not one reason for each photo: %s" % line)
    if "OpenCV" in line or ".cpp:" in line:
        fail("a library's own words: %s" % line)
    print("passed: %s" % line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
