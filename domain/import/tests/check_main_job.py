#!/usr/bin/env python3
"""The program's main job on real photos, checked from outside: the headless import of a photo
folder in a scratch home exits 0 (or 2 with a line for each photo left out), ends its report with
"N of 18 photos used" and leaves a project whose stored layers are an orthomosaic and a
surface model made by processing; gdalinfo reads both as north-up GeoTIFFs in WGS 84 / UTM zone 15N
around the photos' GPS positions (exiftool, cs2cs), the orthomosaic Byte RGB with overviews and at
most 50 megapixels at a pixel of 1.4-2.0 cm (or coarser only for the cap), the surface model
Float32 with NoData -10000, covering the orthomosaic, its median height near the beach's.

Usage: check_main_job.py PROGRAM PHOTO_FOLDER WORK_FOLDER [--existing] [--altitude-drift METRES]
Exit 0 passed, 1 failed, 77 skipped (no program, photos or tools).
With --existing the run already made in WORK_FOLDER/home is checked (bench/import_main_job.sh).
With --altitude-drift the run is made on copies of the photos (WORK_FOLDER/photos) whose GPS altitude
climbs that far from the first capture to the last, as a consumer camera's GPS drifts over a level
flight, without the drone's heights above take-off; it must still end with exit 0 and the same
outputs, the heights lying where the GPS puts the flight on average (the mean of the drift higher).
"""
import base64
import binascii
import json
import os
import shutil
import subprocess
import sys

SKIP = 77


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def stored_layers(home):
    """Every stored layer record (a JSON object with fileName, imageType and creationType)."""
    records = []

    def walk(value):
        if isinstance(value, dict):
            if {"fileName", "imageType", "creationType"} <= value.keys():
                records.append(value)
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
        elif isinstance(value, str) and len(value) > 16:
            # The store keeps each record as base64 of its JSON text.
            try:
                walk(json.loads(base64.b64decode(value, validate=True)))
            except (ValueError, binascii.Error):
                pass

    for root, _, files in os.walk(home):
        for name in files:
            if name.endswith(".json"):
                try:
                    with open(os.path.join(root, name), encoding="utf-8") as handle:
                        walk(json.load(handle))
                except (OSError, ValueError):
                    pass
    return records


def find_file(home, name):
    for root, _, files in os.walk(home):
        if name in files:
            return os.path.join(root, name)
    return None


def find_photos(photos):
    """A folder as given, or a data-set name looked up where the test programs look
    (testing/SharedData): in $TILLORA_SHARED_DATA, beside the checkout, one level further up, or
    the machine's folder. Returns the name unchanged when it is nowhere."""
    if os.path.isdir(photos):
        return photos
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    roots = [os.environ.get("TILLORA_SHARED_DATA") or ""]
    roots += [os.path.normpath(os.path.join(source, *up, "shared", "data")) for up in ([".."], ["..", ".."])]
    roots.append("/work/shared/data")
    return next((os.path.join(r, photos) for r in roots if r and os.path.isdir(os.path.join(r, photos))), photos)


def gdalinfo(path, *extra):
    out = subprocess.run(["gdalinfo", "-json", *extra, path], capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def camera_positions(folder):
    out = subprocess.run(["exiftool", "-n", "-json", "-GPSLatitude", "-GPSLongitude", folder],
                         capture_output=True, text=True, check=True).stdout
    points = [(p["GPSLatitude"], p["GPSLongitude"]) for p in json.loads(out) if "GPSLatitude" in p]
    # EPSG:4326 takes latitude first; the answer is easting, northing.
    projected = subprocess.run(["cs2cs", "-f", "%.4f", "EPSG:4326", "EPSG:32615"],
                               input="".join("%.10f %.10f\n" % point for point in points),
                               capture_output=True, text=True, check=True).stdout
    return [tuple(float(v) for v in line.split()[:2]) for line in projected.splitlines() if line.strip()]


def with_altitude_drift(photos, work, drift):
    """Copies of the photos in WORK/photos with the GPS altitude climbing `drift` metres over the
    flight by capture time (exiftool), the DJI heights above take-off removed. Returns the folder
    and the mean of the climb over the photos."""
    folder = os.path.join(work, "photos")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in sorted(os.listdir(photos)):
        if name.lower().endswith((".jpg", ".jpeg", ".tif", ".tiff")):
            shutil.copy2(os.path.join(photos, name), folder)
    out = subprocess.run(["exiftool", "-json", "-d", "%s", "-DateTimeOriginal", "-GPSAltitude#", folder],
                         capture_output=True, text=True, check=True).stdout
    photos_meta = [p for p in json.loads(out) if "GPSAltitude" in p and "DateTimeOriginal" in p]
    times = [float(p["DateTimeOriginal"]) for p in photos_meta]
    first, last = min(times), max(times)
    climbs, arguments = [], []
    for p in photos_meta:
        climb = drift * (float(p["DateTimeOriginal"]) - first) / (last - first) if last > first else 0.0
        climbs.append(climb)
        arguments += ["-GPSAltitude=%.3f" % (float(p["GPSAltitude"]) + climb), "-GPSAltitudeRef=0",
                      "-XMP-drone-dji:RelativeAltitude=", "-XMP-drone-dji:AbsoluteAltitude=",
                      "-overwrite_original", p["SourceFile"], "-execute"]
    args_file = os.path.join(work, "drift.args")
    with open(args_file, "w", encoding="utf-8") as handle:
        handle.write("\n".join(arguments) + "\n")
    subprocess.run(["exiftool", "-q", "-q", "-@", args_file], capture_output=True, check=True)
    os.remove(args_file)
    return folder, sum(climbs) / len(climbs)


def extent(info):
    t = info["geoTransform"]
    w, h = info["size"]
    return t[0], t[3] + h * t[5], t[0] + w * t[1], t[3]  # west, south, east, north


def named_photos_arguments(doc, names):
    """PROGRAM PHOTO_FOLDER WORK_FOLDER from the command line, for a check on the photos `names` of
    that folder (a data-set name is looked up as find_photos does). Exits 2 with `doc` on other
    arguments and SKIP when a photo, exiftool or the built program is missing."""
    if len(sys.argv) != 4:
        print(doc)
        sys.exit(2)
    program, photos, work = sys.argv[1:]
    photos = find_photos(photos)
    if not all(os.path.isfile(os.path.join(photos, name)) for name in names) or not shutil.which("exiftool"):
        print("SKIPPED: photos or exiftool missing")
        sys.exit(SKIP)
    if not os.access(program, os.X_OK):
        print("SKIPPED: the program is not built: " + program)
        sys.exit(SKIP)
    return program, photos, work


def copy_photos(photos, names, folder):
    """Fresh copies of the photos `names` in `folder`."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in names:
        shutil.copy2(os.path.join(photos, name), folder)


def run_headless(program, folder, home, *options):
    """README's headless import of `folder` with a fresh scratch `home` and the program's further
    `options`; the finished process."""
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([program, *options, "--import::process", "--processing::importFolderPath", folder],
                          env=env, capture_output=True, text=True)


def tillora_lines(stderr):
    """The lines the program says to its user on stderr."""
    return [line for line in stderr.splitlines() if line.startswith("Tillora: ")]


def check_report(code, stderr, photos):
    """Exit 0 with every photo used, or 2 with a line for each photo left out (and at most two of
    the 18 so); "N of M photos used" is the last line either way."""
    lines = tillora_lines(stderr)
    if code not in (0, 2) or not lines:
        fail("exit code %d: %s" % (code, stderr.strip().splitlines()[-1:] or ""))
    last = lines[-1][len("Tillora: "):].split()
    if len(last) != 5 or " ".join(last[1:2] + last[3:]) != "of photos used" or int(last[2]) != photos:
        fail("the last line is not 'N of %d photos used': %s" % (photos, lines[-1]))
    used = int(last[0])
    left_out = [line for line in lines if line.startswith("Tillora: warning: ") and " left out: " in line]
    if len(left_out) != photos - used or used < photos - 2:
        fail("%d photos used, %d left-out lines: %s" % (used, len(left_out), lines))
    if (code == 0) != (not any(line.startswith("Tillora: warning: ") for line in lines)):
        fail("exit code %d with the lines %s" % (code, lines))


def check_no_gdal_lines(stderr):
    """GDAL's own "ERROR 1: ..." and "Warning 1: ..." lines never reach stderr: a condition the
    user must know of is said in the program's words ("Tillora: ...")."""
    gdal = [line for line in stderr.splitlines()
            if line.split(" ", 1)[0] in ("ERROR", "Warning") and line.split(" ", 2)[1:2]
            and line.split(" ", 2)[1].rstrip(":").isdigit() and line.split(" ", 2)[1].endswith(":")]
    if gdal:
        fail("GDAL's own lines on stderr: %s" % gdal[:5])


def main():
    args = [a for a in sys.argv[1:] if a != "--existing"]
    existing = "--existing" in sys.argv[1:]
    drift = None
    if "--altitude-drift" in args:
        at = args.index("--altitude-drift")
        drift = float(args[at + 1]) if at + 1 < len(args) else None
        del args[at:at + 2]
    if len(args) != 3 or (drift is None and "--altitude-drift" in sys.argv):
        print(__doc__)
        return 2
    program, photos, work = args
    photos = find_photos(photos)
    if not os.path.isdir(photos) or not all(shutil.which(t) for t in ("gdalinfo", "exiftool", "cs2cs")):
        print("SKIPPED: photos or gdalinfo/exiftool/cs2cs missing")
        return SKIP
    home = os.path.join(work, "home")
    height = 158.5
    run_photos = photos
    if drift is not None:
        os.makedirs(work, exist_ok=True)
        run_photos, mean_climb = with_altitude_drift(photos, work, drift)
        height += mean_climb
    if not existing:
        if not os.access(program, os.X_OK):
            print("SKIPPED: the program is not built: " + program)
            return SKIP
        run = run_headless(program, run_photos, home)
        check_report(run.returncode, run.stderr, 18)
        check_no_gdal_lines(run.stderr)

    layers = stored_layers(home)
    kinds = sorted(r["imageType"] for r in layers if r["imageType"] in (0, 2))
    if kinds != [0, 2]:
        fail("stored image layers %s, expected one orthomosaic (0) and one surface model (2)" % kinds)
    if any(r["creationType"] != 2 for r in layers if r["imageType"] in (0, 2)):
        fail("a layer was not made by processing")
    ortho_path = find_file(home, next(r["fileName"] for r in layers if r["imageType"] == 0))
    dsm_path = find_file(home, next(r["fileName"] for r in layers if r["imageType"] == 2))
    if not ortho_path or not dsm_path:
        fail("a layer's file is missing")

    ortho = gdalinfo(ortho_path)
    dsm = gdalinfo(dsm_path, "-hist")
    for name, info in (("orthomosaic", ortho), ("surface model", dsm)):
        if info["driverShortName"] != "GTiff":
            fail(name + " is not a GeoTIFF")
        if "UTM zone 15N" not in info["coordinateSystem"]["wkt"] or "WGS 84" not in info["coordinateSystem"]["wkt"]:
            fail(name + " is not in WGS 84 / UTM zone 15N")
        t = info["geoTransform"]
        if t[2] != 0 or t[4] != 0 or t[1] <= 0 or t[5] >= 0:
            fail(name + " is not north-up")

    cameras = camera_positions(photos)
    if len(cameras) != 18:
        fail("%d camera positions read" % len(cameras))
    west, south, east, north = extent(ortho)
    cw, cs = min(x for x, _ in cameras), min(y for _, y in cameras)
    ce, cn = max(x for x, _ in cameras), max(y for _, y in cameras)
    if not (west <= cw and east >= ce and south <= cs and north >= cn):
        fail("the orthomosaic's extent does not hold every camera position")
    if west < cw - 60 or east > ce + 60 or south < cs - 60 or north > cn + 60:
        fail("the orthomosaic reaches farther than 60 m beyond the cameras' box")

    bands = ortho["bands"]
    colours = [b.get("colorInterpretation") for b in bands]
    if any(b["type"] != "Byte" for b in bands) or colours[:3] != ["Red", "Green", "Blue"]:
        fail("the orthomosaic is not Byte RGB: %s" % colours)
    if not bands[0].get("overviews"):
        fail("the orthomosaic has no overviews")
    pixel = ortho["geoTransform"][1]
    megapixels = ortho["size"][0] * ortho["size"][1] / 1e6
    if megapixels > 50.5:
        fail("the orthomosaic has %.1f MP" % megapixels)
    if pixel < 0.014 or (pixel > 0.020 and megapixels < 49.5):
        fail("pixel size %.4f m" % pixel)

    band = dsm["bands"][0]
    if band["type"] != "Float32" or band.get("noDataValue") != -10000:
        fail("the surface model is not Float32 with NoData -10000")
    dw, ds, de, dn = extent(dsm)
    if dw > west + 1 or de < east - 1 or ds > south + 1 or dn < north - 1:
        fail("the surface model does not cover the orthomosaic")
    histogram = band["histogram"]
    step = (histogram["max"] - histogram["min"]) / histogram["count"]
    counts = histogram["buckets"]
    half, seen, median = sum(counts) / 2, 0, None
    for i, n in enumerate(counts):
        seen += n
        if seen >= half:
            median = histogram["min"] + (i + 0.5) * step
            break
    if median is None or abs(median - height) > 5:
        fail("median height %s, expected within 5 m of %.1f m" % (median, height))

    print("passed: orthomosaic %dx%d (%.1f MP, %.4f m, %d overviews), surface model %dx%d, median height %.2f m"
          % (ortho["size"][0], ortho["size"][1], megapixels, pixel, len(bands[0]["overviews"]),
             dsm["size"][0], dsm["size"][1], median))
    return 0


if __name__ == "__main__":
    sys.exit(main())
