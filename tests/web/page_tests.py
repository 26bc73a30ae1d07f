"""Runs the page's tests of one feature in headless Chromium, so that each
feature is its own ctest entry (web_page_<feature>) and a failing or slow
one names itself. A feature is a list of test modules or classes of this
folder; "others" runs every test of the folder's test_*.py that no feature
names, so that a test added anywhere runs even before it is given a feature;
it fails when the discovery misses a feature's tests, rather than passing on
nothing.

Usage: page_tests.py FEATURE | --list
"""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))

FEATURES = {
    "start": ["test_page.StartUp", "test_page.Screens", "test_page.Touch"],
    "cases": ["test_page.SharedCases"],
    "commands": ["test_page.Commands"],
    "saves": ["test_page.Saves"],
    "privacy": ["test_page.NothingLeavesThePage"],
    "fence_heading": ["test_fence_heading_page"],
    "practice": ["test_practice_page"],
    "reading": ["test_reading_page"],
    "matching": ["test_matching_page"],
    "working_place": ["test_working_place_page"],
    "help": ["test_help_page"],
    "live": ["test_live_page"],
}
OTHERS = "others"


def tests_of(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from tests_of(item)
        else:
            yield item


def suite_of(feature):
    loader = unittest.TestLoader()
    if feature != OTHERS:
        return loader.loadTestsFromNames(FEATURES[feature])
    named = tuple(name + "." for names in FEATURES.values() for name in names)
    found = list(tests_of(loader.discover(HERE, pattern="test_*.py", top_level_dir=HERE)))
    # Most days no test is left for "others": that passes only when the
    # discovery saw every feature's own tests, so that a discovery that
    # finds nothing (a moved folder, a renamed pattern) fails here.
    unseen = [name for names in FEATURES.values() for name in names
              if not any((t.id() + ".").startswith(name + ".") for t in found)]
    if unseen:
        raise LookupError("the discovery of the page's tests did not find " + ", ".join(unseen))
    return unittest.TestSuite(t for t in found if not (t.id() + ".").startswith(named))


def main():
    if sys.argv[1:] == ["--list"]:
        print(";".join(list(FEATURES) + [OTHERS]))
        return 0
    if len(sys.argv) != 2 or sys.argv[1] not in list(FEATURES) + [OTHERS]:
        print(__doc__, file=sys.stderr)
        return 2
    sys.path.insert(0, HERE)
    result = unittest.TextTestRunner(verbosity=2).run(suite_of(sys.argv[1]))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
