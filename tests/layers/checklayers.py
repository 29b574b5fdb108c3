#!/usr/bin/python3
"""Checks the layers of the program by the #include lines of its sources.

  checklayers.py SRC --rule platform      src/platform includes only src/platform
  checklayers.py SRC --rule widgets       no file of tabulon_core or tabulon_platform includes a
                                          Qt Widgets or Qt Charts header or a widget file of ours
  checklayers.py SRC --rule data-common   src/data includes nothing of src/common

--qt-dir DIR (repeatable) names the folder of a widget module's headers (QtWidgets, QtCharts);
every header in it counts as a widget header. Prints one line per offending include
("file:line: includes X (reason)") and ends with status 1 when there is any.
"""
import argparse
import os
import re
import sys

# A widget file of ours: its base name ends in one of these (the build puts it into tabulon_gui).
GUI_SUFFIX = re.compile(r"(page|dialog|window|widget|view|delegate|splash)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Widget modules by their own header names, for when no header folder is given.
WIDGET_MODULE = re.compile(r"^(QtWidgets|QtCharts|QtOpenGLWidgets|QtPrintSupport)(/|$)")
SOURCE = (".cpp", ".h")


def is_gui_file(path):
    return bool(GUI_SUFFIX.search(os.path.splitext(os.path.basename(path))[0]))


def sources(root, folder):
    for base, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(files):
            if name.endswith(SOURCE):
                yield os.path.join(base, name)


def includes(path):
    """(line number, kind, name) of every #include of a file; kind is '"' or '<'."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def resolve(root, path, name):
    """The file under root that a quoted include names: beside the includer first, then from
    src/. None when it is not one of ours (a generated file, say)."""
    for candidate in (os.path.join(os.path.dirname(path), name), os.path.join(root, name)):
        if os.path.isfile(candidate):
            return os.path.relpath(os.path.normpath(candidate), root)
    return None


def core_and_platform(root):
    """Every source of tabulon_core and tabulon_platform: the non-widget files of every folder
    of src/ but the executable's."""
    for entry in sorted(os.listdir(root)):
        if entry == "app" or not os.path.isdir(os.path.join(root, entry)):
            continue
        for path in sources(root, entry):
            if entry == "platform" or not is_gui_file(path):
                yield path


def quoted_includes(root, path):
    """(line number, name, file under root or None) of every quoted #include of a file."""
    for number, kind, name in includes(path):
        if kind == '"':
            yield number, name, resolve(root, path, name)


def rule_platform(root, widget_headers):
    for path in sources(root, "platform"):
        for number, name, target in quoted_includes(root, path):
            if target is None:
                # The build's generated information (version, maker's address) is allowed.
                if os.path.basename(name) != "buildinfo.h":
                    yield path, number, name, "not a file of src/platform"
            elif not target.startswith("platform" + os.sep):
                yield path, number, name, "src/platform includes only src/platform"


def rule_widgets(root, widget_headers):
    for path in core_and_platform(root):
        for number, kind, name in includes(path):
            if kind == "<":
                if WIDGET_MODULE.match(name) or name in widget_headers:
                    yield path, number, name, "a widget header"
            else:
                target = resolve(root, path, name)
                # The platform layer is built apart and holds no widget file, whatever its names.
                if target is not None and not target.startswith("platform" + os.sep) and is_gui_file(target):
                    yield path, number, name, "a widget file of tabulon_gui"


def rule_data_common(root, widget_headers):
    for path in sources(root, "data"):
        for number, name, target in quoted_includes(root, path):
            if target is not None and target.startswith("common" + os.sep):
                yield path, number, name, "src/data includes nothing of src/common"


RULES = {"platform": rule_platform, "widgets": rule_widgets, "data-common": rule_data_common}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("src", help="the src folder of the checkout")
    parser.add_argument("--rule", required=True, choices=sorted(RULES))
    parser.add_argument("--qt-dir", action="append", default=[], help="folder of a widget module's headers")
    args = parser.parse_args()

    root = os.path.abspath(args.src)
    if not os.path.isdir(os.path.join(root, "platform")):
        print(f"{root} is not the src folder of the checkout")
        return 2
    widget_headers = set()
    for folder in args.qt_dir:
        if not os.path.isdir(folder):
            print(f"{folder}: no such folder of Qt headers")
            return 2
        widget_headers.update(os.listdir(folder))

    found = list(RULES[args.rule](root, widget_headers))
    for path, number, name, reason in found:
        print(f"{os.path.relpath(path, os.path.dirname(root))}:{number}: includes {name} ({reason})")
    if found:
        print(f"{len(found)} include(s) break the rule '{args.rule}'")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
