#!/usr/bin/env python3
"""Fills the translation sources from the translators' tables.

tables/<code>.json maps a source text to its translation (a list of forms for a text with a
count, %n). Every unfinished or empty text of app_<code>.ts whose source is in the table gets the
table's translation and is marked finished; translations already finished are kept. Run after
update.sh, which adds new texts as unfinished:  fill.py [code...]  (all tables when none given).
"""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
LCONVERT = "/usr/lib/qt6/bin/lconvert"


def fill(code):
    table_path = os.path.join(HERE, "tables", code + ".json")
    ts_path = os.path.join(HERE, "app_%s.ts" % code)
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    tree = ET.parse(ts_path)
    filled = missing = 0
    for message in tree.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        forms = translation.findall("numerusform")
        numerus = message.get("numerus") == "yes"
        done = translation.get("type") != "unfinished" and (
            all(form.text for form in forms) if numerus else bool(translation.text))
        if done:
            continue
        entry = table.get(source)
        if entry is None:
            missing += 1
            continue
        if numerus:
            values = entry if isinstance(entry, list) else [entry]
            for index, form in enumerate(forms):
                form.text = values[min(index, len(values) - 1)]
        else:
            translation.text = entry if isinstance(entry, str) else entry[0]
        translation.attrib.pop("type", None)
        filled += 1
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    # Back to the layout lupdate writes, so that a later update.sh changes only what changed.
    subprocess.run([LCONVERT, "-i", ts_path, "-o", ts_path], check=True)
    print("%s: %d filled, %d without a translation in the table" % (code, filled, missing))


def main():
    codes = sys.argv[1:] or sorted(name[:-5] for name in os.listdir(os.path.join(HERE, "tables"))
                                   if name.endswith(".json"))
    for code in codes:
        fill(code)


if __name__ == "__main__":
    main()
