#!/usr/bin/env python3
"""testing/log_levels.py on a small design text and source tree."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "log_levels.py")

DESIGN = '''# Part 1.101: Loader
1. Log at NOTICE "Loading finished with result = " and the result's key.
2. When the file is missing, log at ERROR "file " path " NOT found" and stop.
3. A skipped file is logged at INFO ", skipping it in the sum."; errors are logged at ERROR and give 0.
4. A bad tile logs at ERROR "Failed to pad the tile image".
5. It logs at NOTICE the class prefix "Loader: " followed by "Export operation finished successfully".
'''

SOURCE = '''#include "Loader.h"
void Loader::finish(int r)
{
    qInfo().noquote() << "Loader: Loading finished with result = " << r;
    if (missing)
        CORV_LOG(corv::log::Critical) << QStringLiteral("file %1 NOT found").arg(path).toStdString();
    CORV_LOG(corv::log::Info) << "skipping " << path
                              << ", skipping it in the sum.";
    const auto fail = [](const std::string& m) { CORV_LOG(corv::log::Error) << m; };
    CORV_LOG(corv::log::Debug) << "padding";
    fail("Failed to pad the tile image");
    CORV_LOG(corv::log::Notice) << "Loader: Export operation finished successfully";
}
'''


class LogLevels(unittest.TestCase):
    def run_on(self, *options):
        with tempfile.TemporaryDirectory() as root:
            design = os.path.join(root, "design")
            tree = os.path.join(root, "tree")
            os.makedirs(design)
            os.makedirs(os.path.join(tree, "src"))
            with open(os.path.join(design, "piece-01.md"), "w", encoding="utf-8") as f:
                f.write(DESIGN)
            with open(os.path.join(tree, "src", "Loader.cpp"), "w", encoding="utf-8") as f:
                f.write(SOURCE)
            return subprocess.run([sys.executable, SCRIPT, design, tree, *options], capture_output=True, text=True,
                                  check=True).stdout.splitlines()

    def test_rows_name_the_design_text_and_the_place(self):
        rows = self.run_on()
        self.assertIn('MISMATCH Part 1.101 (piece-01.md:2) wants NOTICE, src/Loader.cpp:4 writes INFO: '
                      '"Loading finished with result = "', rows)

    def test_a_text_in_short_pieces_is_found_on_one_line(self):
        self.assertIn('MISMATCH Part 1.101 (piece-01.md:3) wants ERROR, src/Loader.cpp:6 writes CRITICAL: '
                      '"file  …  NOT found"', self.run_on())

    def test_another_subject_after_a_semicolon_is_not_the_texts_level(self):
        self.assertFalse([r for r in self.run_on() if "(piece-01.md:4)" in r])

    def test_a_text_handed_to_a_helper_is_not_logged_by_the_statement_above(self):
        rows = self.run_on("--all")
        self.assertFalse([r for r in rows if r.startswith("MISMATCH") and "(piece-01.md:5)" in r])
        self.assertIn('UNLOGGED Part 1.101 (piece-01.md:5) ERROR, src/Loader.cpp:11: "Failed to pad the tile image"', rows)

    def test_counts(self):
        self.assertEqual(self.run_on()[-1],
                         "5 logged texts with a level: mismatch 2, no log statement near 1, same level 2")


if __name__ == "__main__":
    unittest.main()
