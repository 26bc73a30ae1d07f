"""The page's practice panel for ヒストグラムと箱ひげ図: a box plot chosen
from each histogram's list by mouse and by keyboard, 答え合わせ by a finger's
tap, the marks ○ and × with the note under a wrong one, the key shown, and
the drawing described in the accessibility tree; held against the desktop
build's core (tovari_more_answers matching) for the same choices."""
import unittest

from more_answers import more_answers
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select
from test_reading_page import METHOD, FENCE, ReadingCase

MATCH_INDEX = 2  # ヒストグラムと箱ひげ図's place in the type's list


class Matching(ReadingCase):
    def open_matching(self):
        p = self.page
        p.menu("MenuView", "MenuPractice")
        p.wait(lambda: p.shown("PracticeWindow"), "the practice panel")
        combo = p.element("ComboQuestionType")
        combo.click()
        for _ in range(MATCH_INDEX):
            combo.send_keys(Keys.ARROW_DOWN)
        combo.send_keys(Keys.ENTER)
        p.idle()
        p.wait(lambda: p.shown("MatchingPage"), "the matching page")

    def marks_and_notes(self, count):
        p = self.page
        return ([p.text("MarkMatching%d" % n) for n in range(1, count + 1)],
                [p.text("NoteMatching%d" % n) for n in range(1, count + 1)])

    def test_choices_by_mouse_and_keyboard_marked_as_the_core_marks_them(self):
        p = self.page
        self.open_matching()
        core = more_answers("matching", METHOD, FENCE, 1)
        count = len(core["histograms"])
        self.assertEqual(p.text("LabelMatchingCaption"), core["caption"])
        options = p.js("return Array.from(document.getElementById('ComboMatching1').options).map(o => o.textContent)")
        self.assertEqual(options, ["（選ぶ）"] + core["boxPlots"])
        key = core["key"]
        wrong_b = (key[1] + 1) % len(core["boxPlots"])
        # A: right, by mouse on its list; B: wrong, by keyboard (Down from
        # 「（選ぶ）」); the others left; 答え合わせ by a finger's tap.
        Select(p.element("ComboMatching1")).select_by_visible_text(core["boxPlots"][key[0]])
        p.idle()
        p.element("ComboMatching2").send_keys(*[Keys.ARROW_DOWN] * (wrong_b + 1))
        p.idle()
        choices = [key[0], wrong_b] + [-1] * (count - 2)
        marked = more_answers("matching", METHOD, FENCE, 1, *choices)
        self.assertEqual(p.text("LabelMatchingAnswer"), marked["answer"])
        self.assertEqual(self.marks_and_notes(count)[0], [""] * count)
        p.tap("ButtonMatchingMark")
        marks, notes = self.marks_and_notes(count)
        self.assertEqual(marks, ["○", "×"] + ["×"] * (count - 2))
        self.assertEqual(marks, marked["marks"])
        self.assertEqual(notes, marked["notes"])
        self.assertEqual(notes[0], "")
        self.assertTrue(notes[1].startswith("答え：B–" + core["boxPlots"][key[1]]), notes[1])
        self.assertEqual(p.text("LabelMatchingScore"), "%d 問中 1 問正解" % count)
        # Marked, the drawing highlights what the first wrong one's (B's)
        # reason concerns; the last list in focus, what its own reason does.
        svg = lambda: p.js("return document.querySelector('#ImageMatching svg').outerHTML")
        first_wrong = svg()
        self.assertIn("#C8102E", first_wrong)
        p.js("document.getElementById('ComboMatching%d').focus()" % count)
        p.idle()
        self.assertIn("#C8102E", svg())
        self.assertTrue(svg() != first_wrong, "the highlight follows the list in focus")

    def test_the_key_and_the_description(self):
        p = self.page
        self.open_matching()
        core = more_answers("matching", METHOD, FENCE, 1)
        p.click("ButtonMatchingAnswers")
        _, notes = self.marks_and_notes(len(core["histograms"]))
        self.assertEqual(notes, ["答え：%s–%s" % (h, core["boxPlots"][k]) for h, k in zip(core["histograms"], core["key"])])
        nodes = self.ax_nodes()
        images = [n for n in nodes if self.ax(n, "role") == "image" and self.ax(n, "name") == "問題のヒストグラムと箱ひげ図"]
        self.assertEqual([self.ax(n, "description") for n in images], [core["description"]])
        lists = [self.ax(n, "name") for n in nodes if self.ax(n, "role") == "combobox"
                 and (self.ax(n, "name") or "") in core["histograms"]]
        self.assertEqual(lists, core["histograms"])


if __name__ == "__main__":
    unittest.main()
