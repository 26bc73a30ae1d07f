"""The practice window's reading and comparing questions as a screen reader
meets them through AT-SPI: the drawing a graphic whose description is the
round's (n, the five numbers, the groups; for matching the histograms and
the box plots), each statement a group named by
its text holding its three choices, a choice and 答え合わせ done through
their accessible actions, the marks read back. The program runs on this
session's bus (dbus-run-session) on an X server (xvfb-run); the question's
texts are the desktop core's own (tovari_more_answers reading).

Usage: atspi_practice.py PATH/TO/tovari PATH/TO/tovari_more_answers"""
import json
import os
import subprocess
import sys
import time
import unittest

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_tree as tree  # noqa: E402

PROGRAM, ANSWERS = None, None
# The main window's method and fence rule at start-up, which the practice follows.
METHOD, FENCE = 6, 0
VERDICTS = ["正しい", "正しくない", "この図からはわからない"]


def answers(*args):
    out = subprocess.run([ANSWERS, *map(str, args)], check=True, capture_output=True).stdout
    return json.loads(out.decode("utf-8"))


def core(type, number, *choices):
    return answers("reading", METHOD, FENCE, type, number, *choices)


class PracticeThroughAtSpi(unittest.TestCase):
    def setUp(self):
        self.process, self.app = tree.start(PROGRAM, "Tovari")

    def tearDown(self):
        self.process.kill()
        self.process.wait()

    def choose_type(self, steps):
        """The question type's list opened by a click and moved down `steps`
        items (up for a negative count) by keyboard, as a student at the
        screen does it."""
        combo = tree.find_labelled(self.app, "combo box", "問題の種類")
        x, y, w, h = combo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", *(["Down"] * steps if steps >= 0 else ["Up"] * -steps), "Return"], check=True)
        return combo

    def drawing(self):
        return tree.find(self.app, "image", "問題の箱ひげ図", showing=True)

    def statement_groups(self):
        return [n for n in tree.find_all(self.app, "panel", showing=True) if n.name.startswith("(")]

    def test_the_drawing_and_the_statements_as_a_screen_reader_reads_them(self):
        tree.press(tree.find(self.app, "menu item", "練習…"))
        combo = self.choose_type(1)
        tree.wait_until(lambda: combo.name == "箱ひげ図を読む", what="箱ひげ図を読む chosen")
        read = core("read", 1)
        tree.wait_until(lambda: self.drawing().description == read["description"], what="the drawing's description")
        self.assertIn("第1四分位数", read["description"])
        self.assertIn("第3四分位数", read["description"])
        groups = self.statement_groups()
        self.assertEqual([g.name for g in groups], ["(%d) %s" % (i + 1, s) for i, s in enumerate(read["statements"])])
        for group in groups:
            self.assertEqual([(tree.role_name(c), c.name) for c in tree.walk(group) if tree.role_name(c) == "radio button"],
                             [("radio button", v) for v in VERDICTS])

        # (1) answered right through its radio button's action, then 答え合わせ.
        answer = read["answers"][0]
        radio = [c for c in tree.walk(groups[0]) if tree.role_name(c) == "radio button"][answer]
        tree.press(radio, "Press")
        tree.wait_until(lambda: radio.getState().contains(pyatspi.STATE_CHECKED), what="the choice checked")
        tree.press(tree.find(self.app, "push button", "答え合わせ", showing=True))
        marked = core("read", 1, answer, *[-1] * (len(read["statements"]) - 1), "")
        shown = lambda: [n.name for n in tree.find_all(self.app, "label", showing=True) if n.name in ("○", "×")]
        tree.wait_until(lambda: shown() == marked["marks"], what="the marks " + " ".join(marked["marks"]))
        self.assertEqual(marked["marks"][:2], ["○", "×"])
        notes = [n.name for n in tree.find_all(self.app, "label", showing=True) if n.name.startswith("答え：")]
        self.assertEqual(notes, [note for note in marked["notes"] if note])

        # 比べる: the groups' drawing described anew.
        combo = self.choose_type(2)
        tree.wait_until(lambda: combo.name == "比べる", what="比べる chosen")
        compare = core("compare", 1)
        tree.wait_until(lambda: self.drawing().description == compare["description"], what="the groups' description")
        self.assertIn("1組", compare["description"])
        self.assertIn("2組", compare["description"])

        # ヒストグラムと箱ひげ図: both drawings in one described graphic.
        combo = self.choose_type(-1)
        tree.wait_until(lambda: combo.name == "ヒストグラムと箱ひげ図", what="ヒストグラムと箱ひげ図 chosen")
        matching = answers("matching", METHOD, FENCE, 1)
        drawing = lambda: tree.find(self.app, "image", "問題のヒストグラムと箱ひげ図", showing=True)
        tree.wait_until(lambda: drawing().description == matching["description"], what="the matching description")
        self.assertIn("ヒストグラム A", matching["description"])
        self.assertIn("箱ひげ図 ア", matching["description"])


if __name__ == "__main__":
    PROGRAM, ANSWERS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
