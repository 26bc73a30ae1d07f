#!/usr/bin/env python3
"""Finds a copy, in the views, of what the core's tables say once: the menu
bar's keys and checks (src/session/Menus.cpp) and the quartile methods
(src/data/QuartileMethods.cpp). The desktop's window (src/app) and the
page (web/) take them from there; a key, a method's number or a list of
checkable items written in a view again is reported, with its line.
    check_one_table.py SOURCE_DIR"""
import pathlib
import re
import sys

# (the files, a pattern that a copy shows, what it copies)
RULES = [
    ("src/app/**/*.cpp", r"Qt::CTRL|Qt::ControlModifier\s*\|\s*Qt::Key_[A-Z]\b|\"Ctrl\+[A-Z]",
     "a menu key: session/Menus.cpp says the keys"),
    ("src/app/**/*.cpp", r"MenuH%1|tag <= 6|method <= 6",
     "the method items: the menu table has one per method"),
    ("web/**/*.js", r"\"Ctrl\+|\"Control\+[A-Z]\"|\{\s*O:\s*\"MenuOpen\"",
     "a menu key: the core's table says which keys the page offers"),
    ("web/**/*.js", r"\"MenuH\"\s*\+|MenuH\[1-6\]|m <= 6|\"MenuCompare\"\s*\|\||=== \"MenuKatei\"",
     "the checkable items: the core's table says them"),
    ("web/bindings/*.cpp", r"method\s*[<>]=?\s*[0-9]|Method\s*[<>]=?\s*[0-9]",
     "the methods' range: the session checks the method"),
    ("src/**/*.cpp", r"Method\s*[=!<>]=?\s*[0-9]|switch \(.*Method\)",
     "a method by its number: data/QuartileMethods.cpp says what each does"),
]
# The tables themselves.
OWNERS = {"src/data/QuartileMethods.cpp", "src/session/Menus.cpp"}


def main():
    root = pathlib.Path(sys.argv[1])
    found = []
    for pattern, copy, what in RULES:
        for path in sorted(root.glob(pattern)):
            if str(path.relative_to(root)) in OWNERS:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
                if re.search(copy, line):
                    found.append("%s:%d: %s\n    %s" % (path.relative_to(root), number, what, line.strip()))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
