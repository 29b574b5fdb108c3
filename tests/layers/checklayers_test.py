#!/usr/bin/python3
"""The layer check over a small source tree with one include of each kind, allowed and not:
each rule reports exactly the includes that break it, with their lines, and passes a tree
that keeps it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "checklayers.py")

# file -> its lines; the includes the rules must report are marked in EXPECTED below.
TREE = {
    "src/platform/os.cpp": ['#include "os.h"', '#include "buildinfo.h"', '#include "platform/dbf/dbf.h"',
                            '#include "data/database.h"', '#include <QString>'],
    "src/platform/os.h": ['#pragma once', '#  include "../base/services.h"'],
    "src/platform/dbf/dbf.h": ['#pragma once'],
    "src/base/services.h": ['#pragma once', '#include <QString>'],
    "src/data/database.h": ['#pragma once', '#include "base/services.h"', '#include "platform/os.h"'],
    "src/data/database.cpp": ['#include "database.h"', '#include "common/logo.h"', '#include "data/logo.h"',
                              '#include "buildinfo.h"'],
    "src/data/logo.h": ['#pragma once'],
    "src/common/logo.h": ['#pragma once', '#include "data/database.h"'],
    "src/common/logopage.h": ['#pragma once', '#include <QWidget>', '#include <QtCharts/QChart>'],
    "src/league/table.cpp": ['#include "common/logo.h"', '#include <QLabel>', '#include "common/logopage.h"',
                             '#include <QtWidgets/QTreeView>', '#include <QColor>'],
    "src/league/tableview.cpp": ['#include <QLabel>', '#include "common/logopage.h"'],
    "src/app/main.cpp": ['#include <QApplication>', '#include "common/logopage.h"'],
}

EXPECTED = {
    "platform": ["src/platform/os.cpp:4: includes data/database.h",
                 "src/platform/os.h:2: includes ../base/services.h"],
    "widgets": ["src/league/table.cpp:2: includes QLabel",
                "src/league/table.cpp:3: includes common/logopage.h",
                "src/league/table.cpp:4: includes QtWidgets/QTreeView"],
    "data-common": ["src/data/database.cpp:2: includes common/logo.h"],
}


def run(src, rule, *extra):
    r = subprocess.run([sys.executable, CHECK, src, "--rule", rule, *extra], capture_output=True, text=True)
    return r.returncode, r.stdout.splitlines()


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, lines in TREE.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write("\n".join(lines) + "\n")
        # A header folder of a widget module, as the build names Qt's.
        self.qt = os.path.join(self.root, "qt", "QtWidgets")
        os.makedirs(self.qt)
        for name in ("QLabel", "QTreeView", "QWidget"):
            open(os.path.join(self.qt, name), "w").close()
        self.src = os.path.join(self.root, "src")

    def tearDown(self):
        self.dir.cleanup()

    def test_each_rule_reports_exactly_the_includes_that_break_it(self):
        for rule, expected in EXPECTED.items():
            with self.subTest(rule=rule):
                status, out = run(self.src, rule, "--qt-dir", self.qt)
                found = [line.split(" (")[0] for line in out[:-1]]
                self.assertEqual(found, expected)
                self.assertEqual(status, 1)
                self.assertIn(f"{len(found)} include(s) break the rule '{rule}'", out[-1])

    def test_widget_modules_count_without_their_header_folder(self):
        # Without --qt-dir a bare <QLabel> is not known, a module path still is.
        status, out = run(self.src, "widgets")
        self.assertEqual(status, 1)
        self.assertEqual([line.split(" (")[0] for line in out[:-1]],
                         ["src/league/table.cpp:3: includes common/logopage.h",
                          "src/league/table.cpp:4: includes QtWidgets/QTreeView"])

    def test_a_tree_that_keeps_the_rules_passes(self):
        # Each offending include taken out; the allowed ones stay.
        for path, drop in (("platform/os.cpp", 4), ("platform/os.h", 2), ("data/database.cpp", 2),
                           ("league/table.cpp", 4), ("league/table.cpp", 3), ("league/table.cpp", 2)):
            full = os.path.join(self.src, path)
            with open(full) as f:
                lines = f.read().splitlines()
            del lines[drop - 1]
            with open(full, "w") as f:
                f.write("\n".join(lines) + "\n")
        for rule in EXPECTED:
            with self.subTest(rule=rule):
                self.assertEqual(run(self.src, rule, "--qt-dir", self.qt), (0, []))

    def test_a_folder_that_is_not_src_is_refused(self):
        status, out = run(self.root, "platform")
        self.assertEqual(status, 2)
        self.assertIn("is not the src folder", out[0])


if __name__ == "__main__":
    unittest.main()
