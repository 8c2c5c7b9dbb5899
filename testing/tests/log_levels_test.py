#!/usr/bin/env python3
"""testing/log_levels.py on a small written design and tree: the misreadings it mends, and a real
mismatch it still finds."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "log_levels.py")

PIECE = """# Section 1.101: Areas
- `unionArea`: files being generated are skipped with INFO "Areas: " + "overviews are being generated for " + path + ", skipping it in union area calculation."; errors are logged at ERROR and give 0.
- The reader logs at NOTICE "could not parse " followed by the path.
- When padding fails it logs at ERROR "Failed to pad upload tile image" and stops.
- A finished run logs at NOTICE "Processing finished with result: " and the result.
# Section 1.102: Saving
- Log at INFO "Saving corrected image: " followed by the path.
# Section 1.103: Saving all
- for each image it logs at DEBUG "Saving corrected image: " and the path.
"""

CODE = {
    "src/Areas.cpp": """
void f() {
    CORV_LOG(corv::log::Info) << kPrefix << "overviews are being generated for " << path
                              << ", skipping it in union area calculation.";
}
""",
    "src/Reader.cpp": """
void g() {
    if (!readGeometries(path, group, kVisual, "could not parse "))
        return;
}
""",
    "src/Other.cpp": """
void h() {
    CORV_LOG(corv::log::Warning) << "could not parse boundary file!";
}
""",
    "src/Tiles.cpp": """
bool t() {
    CORV_LOG(corv::log::Debug) << kLog << "  Extracted image: " << cols;
    auto padded = pad(image);
    if (!padded)
        return fail("Failed to pad upload tile image");
    return true;
}
""",
    "src/Run.cpp": """
void r() {
    qInfo() << "Processing finished with result: " << result;
}
""",
    "src/Save.cpp": """
void s() {
    CORV_LOG(log::Info) << "Saving corrected image: " << path;
}
""",
}


class LogLevelsTest(unittest.TestCase):
    def run_tool(self):
        with tempfile.TemporaryDirectory() as root:
            design = os.path.join(root, "design")
            tree = os.path.join(root, "tree")
            os.makedirs(design)
            with open(os.path.join(design, "design-01.md"), "w", encoding="utf-8") as f:
                f.write(PIECE)
            for name, text in CODE.items():
                path = os.path.join(tree, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, TOOL, design, tree], capture_output=True, text=True, check=True)
            return done.stdout.splitlines()

    def test_rows(self):
        rows = self.run_tool()
        mismatches = [r for r in rows if r.startswith("MISMATCH")]
        # The qInfo() line writes INFO where NOTICE is asked: a real mismatch, with its own text.
        self.assertEqual(len(mismatches), 1, rows)
        self.assertIn('wants NOTICE', mismatches[0])
        self.assertIn('writes INFO: "Processing finished with result: "', mismatches[0])
        # Two descriptions of one line at two levels, the code at one of them.
        conflicts = [r for r in rows if r.startswith("CONFLICT")]
        self.assertEqual(len(conflicts), 1, rows)
        self.assertIn("CONFLICT 1.103 ", conflicts[0])
        self.assertIn("another description INFO", conflicts[0])
        # The level after the semicolon is the errors', the DEBUG line above the fail() belongs to
        # another statement, and the whole "could not parse " is not the Warning's longer text.
        # (the first line pairs no level with its text: "with INFO" is not "at INFO")
        self.assertTrue(rows[-1].startswith("5 logged texts with a level:"), rows)
        self.assertIn("same level 1", rows[-1])
        self.assertIn("no log statement near 2", rows[-1])


if __name__ == "__main__":
    unittest.main()
