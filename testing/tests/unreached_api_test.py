#!/usr/bin/env python3
"""The coverage side of testing/unreached_api.py on a small gcovr report."""
import importlib.util
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("unreached_api", os.path.join(HERE, "..", "unreached_api.py"))
unreached_api = importlib.util.module_from_spec(spec)
spec.loader.exec_module(unreached_api)

# What gcovr --json writes, cut down to the members the script reads.
REPORT = {"files": [
    {"file": "domain/import/src/ScanImagesBackend.cpp",
     "lines": [{"line_number": 1, "count": 3}, {"line_number": 2, "count": 0},
               {"line_number": 3, "count": 0, "gcovr/noncode": True}],
     "functions": [{"name": "ScanImagesBackend::finishScan()", "execution_count": 2},
                   {"name": "ScanImagesBackend::retranslate()", "execution_count": 0}]},
    # The same inline function in two objects: counted once, with the larger count.
    {"file": "domain/import/include/import/ScanImagesBackend.h",
     "lines": [{"line_number": 9, "count": 0}],
     "functions": [{"name": "tops::services::CreateOperationBackend::layer() const", "execution_count": 0},
                   {"name": "tops::services::CreateOperationBackend::layer() const", "execution_count": 4}]},
    # A moc file of the build folder belongs to the folder it was made for.
    {"file": "build-cov/domain/import/domain_import_autogen/moc_ScanImagesBackend.cpp",
     "lines": [{"line_number": 5, "count": 1}],
     "functions": [{"name": "ScanImagesBackend::scanningImagesCompleted(application::Result)", "execution_count": 1}]},
    # QML compiled to C++ and resources are generated: left out.
    {"file": "build-cov/qml/widgets/.rcc/qmlcache/KwfButton_qml.cpp",
     "lines": [{"line_number": 1, "count": 0}], "functions": [{"name": "f()", "execution_count": 0}]},
    {"file": "build-cov/qml/widgets/qrc_widgets.cpp",
     "lines": [{"line_number": 1, "count": 0}], "functions": []},
    # A system header.
    {"file": "/usr/include/c++/12/bits/move.h", "lines": [{"line_number": 1, "count": 1}], "functions": []},
]}


class Coverage(unittest.TestCase):
    def setUp(self):
        handle, self.path = tempfile.mkstemp(suffix=".json")
        with os.fdopen(handle, "w") as f:
            json.dump(REPORT, f)

    def tearDown(self):
        os.remove(self.path)

    def test_counts_are_found_with_and_without_the_namespace(self):
        counts = unreached_api.coverage_counts(self.path)
        self.assertEqual(counts["ScanImagesBackend::finishScan"], 2)
        self.assertEqual(counts["tops::services::CreateOperationBackend::layer"], 4)
        self.assertEqual(counts["CreateOperationBackend::layer"], 4)
        cases = [(["ScanImagesBackend::finishScan"], "ran"),
                 (["ScanImagesBackend::retranslate"], "never ran"),
                 (["ScanImagesBackend::retranslate", "ScanImagesBackend::finishScan"], "ran"),
                 (["ScanImagesBackend::noSuchFunction"], "not compiled in")]
        for names, expected in cases:
            self.assertEqual(unreached_api.ran(counts, names), expected, names)

    def test_summary_per_library_folder(self):
        folders = unreached_api.coverage_summary(self.path)
        # lines, lines run, functions, functions run
        self.assertEqual(folders, {"domain/import": [4, 2, 4, 3]})


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
