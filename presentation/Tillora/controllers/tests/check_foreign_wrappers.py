#!/usr/bin/env python3
"""Checks the names of the module's foreign wrappers: a wrapper is named after the last component of
the class or namespace it declares, followed by "Foreign" (`ZoneDataModelForeign` for
`tops::entities::ZoneDataModel`, `commonForeign` for the namespace `tops::common`)."""
import re
import sys

STRUCT = re.compile(r"\nstruct (\w+) \{(.*?)\n\};", re.S)
NAMESPACE = re.compile(r"\nnamespace (\w+) \{(.*?)\n\} // namespace", re.S)
# A namespace is declared through a stand-in type that hands out the namespace's meta-object.
STAND_IN = re.compile(r"\nstruct (\w+) \{\s*static inline const QMetaObject& staticMetaObject = ([\w:]+)::staticMetaObject;")


def expected_name(wrapped):
    return wrapped.split("::")[-1] + "Foreign"


def check(paths):
    failures, wrappers = [], 0
    for path in paths:
        text = "\n" + open(path, encoding="utf-8").read()
        stand_ins = dict(STAND_IN.findall(text))
        for name, body in STRUCT.findall(text):
            wrapped = re.search(r"QML_FOREIGN\(([^()]+)\)", body)
            # A list of values is declared as the sequence of its element type, not as a class.
            if not wrapped or "<" in wrapped.group(1):
                continue
            wrappers += 1
            if name != expected_name(wrapped.group(1).strip()):
                failures.append(f"{path}: {name} declares {wrapped.group(1)}, expected {expected_name(wrapped.group(1))}")
        for name, body in NAMESPACE.findall(text):
            stand_in = re.search(r"QML_FOREIGN_NAMESPACE\((\w+)\)", body)
            if not stand_in:
                continue
            wrappers += 1
            wrapped = stand_ins.get(stand_in.group(1))
            if wrapped is None:
                failures.append(f"{path}: {name} declares {stand_in.group(1)}, which hands out no namespace")
            elif name != expected_name(wrapped):
                failures.append(f"{path}: {name} declares the namespace {wrapped}, expected {expected_name(wrapped)}")
    print(f"{wrappers} foreign wrappers checked")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures or not wrappers else 0


if __name__ == "__main__":
    sys.exit(check(sys.argv[1:]))
