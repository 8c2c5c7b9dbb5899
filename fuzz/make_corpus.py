#!/usr/bin/env python3
"""Writes the kept replay corpora under fuzz/corpus/<target>/: small valid inputs of each reader
and the crafted inputs of faults found before (regressions). Run from the repository root;
inputs found by fuzz/run.sh that are worth keeping are added by hand beside these."""
import gzip, io, json, os, struct, tarfile, zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


# --- file URIs
for i, uri in enumerate([
        "file:///C:/Data/a%20b.tif#page=3", "file://localhost/home/x", "file://server/share/x",
        "rel/a%20b.tif", "a%G4", "file:///x.pdf#zoom=2&page=7", "abc://x/y", "file:///%C3%A9t%C3%A9.tif"]):
    put("fileuri", "uri%d" % i, uri)
put("fileuri", "regression-long-page", "file:///x.tif#page=" + "7" * 30000)


# --- container work files (first byte: 0 container, 1/2 features, 3 matches)
def decls(items):
    out = struct.pack("<H", len(items))
    for name, size in items:
        out += struct.pack("<B", len(name)) + name.encode() + struct.pack("<H", size)
    return out


def container(type_name, views, data):
    out = type_name.encode() + struct.pack("<HHQ", 1, 0, len(views))
    for key, count, attrs, items in views:
        out += b"".join(struct.pack("<Q", k) for k in key) + struct.pack("<I", count) + decls(attrs) + decls(items)
    return out + data


view_attrs = [("YLM-SelectionType", 1), ("YLM-TargetFeatures", 4), ("YLM-ImageScale", 4)]
ldah = [("YLM-Point", 12), ("KWAREL-Descriptor-0", 16), ("YLM-Depth", 8)]
features = container("YLM features", [((0,), 2, view_attrs, ldah), ((1,), 1, view_attrs, ldah)],
                     bytes([1, 1]) + struct.pack("<II", 5000, 5000) + struct.pack("<ff", 0.5, 0.5)
                     + struct.pack("<9f", *range(9)) + bytes(range(48)) + struct.pack("<3d", 1.0, -1.0, 2.5))
put("workfile", "features-container", b"\x00" + features)
put("workfile", "features-read", b"\x01" + features)
put("workfile", "features-read-depths", b"\x02" + features)
matches = container("YLM matches", [((0, 1), 2, [("KWAREL-Matched", 1)], [("YLM-FeatureIndices", 8), ("YLM-Score", 4)])],
                    b"\x01" + struct.pack("<IIII", 0, 1, 1, 0) + struct.pack("<ff", 0.25, 0.75))
put("workfile", "matches-read", b"\x03" + matches)
put("workfile", "matches-container", b"\x00" + matches)
# Regressions: counts without their bytes.
put("workfile", "regression-match-count-47-bytes",
    b"\x03" + container("YLM matches", [((1, 2), 0xFFFFFFFF, [], [])], b""))
put("workfile", "regression-feature-count",
    b"\x01" + container("YLM features", [((0,), 0, view_attrs, ldah[:2]), ((1,), 0xFFFFFFFF, view_attrs, [])],
                        bytes(18)))
put("workfile", "regression-empty-elements",
    b"\x01" + container("YLM features", [((1,), 0xFFFFFFFF, view_attrs, [("YLM-Point", 0), ("KWAREL-Descriptor-0", 0)])],
                        bytes(9)))
legacy = struct.pack("<iQ", 6, 1) + struct.pack("<iiiqd", 0, 16, 1, 0, 1.0)
legacy += struct.pack("<I", 10) + b"/img/a.jpg" + struct.pack("<Q", 1) + bytes(4096) + bytes(12) + bytes(16)
put("workfile", "legacy-features", b"\x01" + legacy)
legacy_matches = struct.pack("<iQ", 2, 2) + struct.pack("<I", 5) + b"a.jpg" + struct.pack("<I", 5) + b"b.jpg"
legacy_matches += struct.pack("<QII", 1, 0, 1) + struct.pack("<QIIf", 1, 5, 6, 0.5)
put("workfile", "legacy-matches", b"\x03" + legacy_matches)


# --- other calibration work files (first byte: 0 images, 1 tracks, 2 control tracks, 3 noise)
def string(text):
    return struct.pack("<I", len(text)) + text.encode()


put("calibration_workfiles", "noise", b"\x03" + string("GaussNoise3") + struct.pack("<4d", 1, 2, 3, 1e-9))
put("calibration_workfiles", "noise-other-type", b"\x03" + string("GaussNoise2") + struct.pack("<3d", 1, 2, 1e-9))
put("calibration_workfiles", "tracks-v4-empty", b"\x01" + struct.pack("<iQ", 4, 0))
put("calibration_workfiles", "tracks-huge-count", b"\x01" + struct.pack("<iQ", 4, 0xFFFFFFFFFFFF))
put("calibration_workfiles", "controls-v4-empty", b"\x02" + struct.pack("<iQ", 4, 0))
put("calibration_workfiles", "images-v34-empty", b"\x00" + struct.pack("<iQ", 34, 0))
put("calibration_workfiles", "images-newer", b"\x00" + struct.pack("<iQ", 99, 0))


# --- image headers and metadata
def tiff(width=2, height=2):
    entries = [(256, 3, 1, width), (257, 3, 1, height), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
               (273, 4, 1, 8 + 2 + 12 * 9 + 4), (277, 3, 1, 1), (278, 3, 1, height), (279, 4, 1, width * height)]
    ifd = struct.pack("<H", len(entries)) + b"".join(
        struct.pack("<HHI", tag, kind, count) + (struct.pack("<HH", value, 0) if kind == 3 else struct.pack("<I", value))
        for tag, kind, count, value in entries) + struct.pack("<I", 0)
    return b"II*\x00" + struct.pack("<I", 8) + ifd + bytes(width * height)


put("ioimage_metadata", "tiny.tif", tiff())
put("ioimage_metadata", "huge-dimensions.tif", tiff(65535, 65535)[:200])
exif = b"Exif\x00\x00" + b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 1) + struct.pack("<HHI", 0x0110, 2, 4) + b"M1\x00\x00" + struct.pack("<I", 0)
jpeg = b"\xff\xd8" + b"\xff\xe1" + struct.pack(">H", len(exif) + 2) + exif
xmp = b"http://ns.adobe.com/xap/1.0/\x00<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description xmlns:Camera='http://pix4d.com/camera/1.0/' Camera:BandName='Red'/></rdf:RDF></x:xmpmeta>"
jpeg += b"\xff\xe1" + struct.pack(">H", len(xmp) + 2) + xmp + b"\xff\xd9"
put("ioimage_metadata", "exif-xmp.jpg", jpeg)
put("ioimage_metadata", "png-header", b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0) + bytes(4))

# A drone photo's XMP whose gimbal yaw is 30,000 digits long (once a crash on a worker's stack).
djixmp = ("http://ns.adobe.com/xap/1.0/\x00<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
          "<rdf:Description xmlns:drone-dji='http://www.dji.com/drone-dji/1.0/' drone-dji:GimbalYawDegree='" + "7" * 30000 + "'/></rdf:RDF></x:xmpmeta>").encode()
put("ioimage_metadata", "regression-long-yaw.jpg", b"\xff\xd8" + b"\xff\xe1" + struct.pack(">H", len(djixmp) + 2) + djixmp + b"\xff\xd9")

# --- numeric metadata values (first byte: 0 XMP values, 1 EXIF values, 2 XMP packet, 3 rationals and marker texts)
for i, value in enumerate(["12.5", " 35/10 ", "-7/2", "1e39", "1e400", "nan", "+-1", "1/0", "0.0025", "46/1 50/1 336864/10000",
                           "380, 450, 550", "RP04-1234567-AB_20191212123456", "255", "ABC"]):
    for way in range(4):
        put("metadata_values", "value%02d-%d" % (i, way), bytes([way]) + value.encode())
for way in range(4):
    put("metadata_values", "regression-long-digits-%d" % way, bytes([way]) + b"7" * 30000)
    put("metadata_values", "long-rational-%d" % way, bytes([way]) + b"7" * 20000 + b"/" + b"3" * 10000)
put("metadata_values", "packet", b"\x02" + djixmp[29:])
put("metadata_values", "regression-huge-wavelength", b"\x001e38")

# --- camera databases
value = lambda v: {"exifKey": [], "value": v}
put("camera_database", "models.json", json.dumps({"version": 3, "cameras": [{"name": "M", "focalLengthInMillimeters": value(8.8)}], "rigs": []}))
put("camera_database", "internals.json", json.dumps({"version": 1, "cameras": []}))
put("camera_database", "user.xml", '<?xml version="1.0"?>\n<cameraModelDB><cameras><camera name="M_3.6_4000x3000"><imageWidth>4000</imageWidth>'
    '<imageHeight>3000</imageHeight><pixelSize>1.5</pixelSize><focalLengthmm>3.6</focalLengthmm></camera></cameras></cameraModelDB>')
put("camera_database", "user-no-cameras.xml", "<cameraModelDB/>")

# --- side files
put("aux_json", "side", '{"layer_histograms":[[0,{"buckets":[3,0,7],"max":255.0,"min":0.0}]],"version":"1"}')
put("aux_json", "fractional-band", '{"layer_histograms":[[0.7,{"buckets":[7.9],"max":3,"min":0}]],"version":"1"}')
put("aux_json", "wrong-types", '{"layer_histograms":{"a":1},"version":1}')

# --- JSON store entity files (first byte: file index 0-9 plain, 10-19 Base64 payloads)
farm = {"uuid": "{0b7e3a8e-4a51-4b4a-9e71-0d7f5b1f2c11}", "name": "Field"}
entry = json.dumps([{farm["uuid"]: json.dumps(farm)}])
put("json_store", "farms", bytes([8]) + entry.encode())
put("json_store", "projects-garbage", bytes([0]) + b"[{\"x\":")
import base64
put("json_store", "farms-base64", bytes([18]) + json.dumps([{farm["uuid"]: base64.b64encode(json.dumps(farm).encode()).decode()}]).encode())

# --- archives
def zip_bytes(entries, method=zipfile.ZIP_STORED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, data in entries:
            z.writestr(name, data)
    return out.getvalue()


def tar_bytes(entries, mode="w", fmt=tarfile.PAX_FORMAT):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode=mode, format=fmt) as t:
        for name, data in entries:
            info = tarfile.TarInfo(name)
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
    return out.getvalue()


put("archive", "project.zip", zip_bytes([("p/project.kwf", b"{}"), ("p/Data/a.tif", b"x" * 100)]))
put("archive", "deflate.zip", zip_bytes([("a.txt", b"a" * 2000)], zipfile.ZIP_DEFLATED))
put("archive", "plain.tar", tar_bytes([("a/b.txt", b"abc")]))
put("archive", "gz.tar", tar_bytes([("a/b.txt", b"abc")], "w:gz"))
put("archive", "regression-line-feed-name.tar", tar_bytes([("../x\nforged line", b"x")]))
put("archive", "regression-lrzip-magic", b"LRZI\x00\x06" + bytes(64))
put("archive", "regression-zip-bomb.zip", zip_bytes([("z", bytes(8 << 20))], zipfile.ZIP_DEFLATED))
put("archive", "traversal.zip", zip_bytes([("../../evil", b"x"), ("/abs", b"y")]))

# --- vector files
put("vector_files", "field.geojson", json.dumps({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"name": "A"},
    "geometry": {"type": "Polygon", "coordinates": [[[7, 51], [7.001, 51], [7.001, 51.001], [7, 51]]]}}]}))
put("vector_files", "field.kml", '<?xml version="1.0"?><kml xmlns="http://www.opengis.net/kml/2.2"><Placemark><name>A</name><Polygon><outerBoundaryIs><LinearRing>'
    '<coordinates>7,51 7.001,51 7.001,51.001 7,51</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark></kml>')
put("vector_files", "empty-collection.geojson", '{"type":"FeatureCollection","features":[]}')

# --- custom-index formulas
for i, formula in enumerate([
        "(nir - red) / (nir + red)", "max(min(red; green); nir) ^ 2", "-2^-2 + log(abs(nir)) * exp(red)",
        "sqrt(green - 1,5e2) / ,5", "a+*b", "(red;green)", "max(red)", "nir\n-red\t*\r2", "((((red))))",
        "1e39 * 1e400", "red / 0 - 0 / 0", "LOG(red)", "~red", "max((red;green))", "2 3", "red)", "(red",
        "1,5,5", "1.e5", "e5", "_x9 + red"]):
    put("formula", "formula%02d" % i, formula)
put("formula", "long-name", "n" * 30000 + " + red")
put("formula", "long-number", "7" * 30000 + "." + "1" * 5000 + "e+9999")
put("formula", "deep-brackets", "(" * 20000 + "red" + ")" * 20000)
put("formula", "long-power-chain", "red" + "^red" * 10000)
