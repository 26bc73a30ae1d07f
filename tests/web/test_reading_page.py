"""The page's practice panel for 箱ひげ図を読む and 比べる: the type chosen,
each statement answered by mouse, keyboard or touch in its radio group,
the count typed, the marks ○ and × with the note under each wrong answer,
the answers shown, and the drawing described in the accessibility tree;
held against the desktop build's core (tovari_more_answers reading) for
the same choices."""
import unittest

from more_answers import PageCase, more_answers
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

METHOD, FENCE = 6, 0
TYPE_INDEX = {"read": 1, "compare": 3}  # the places of 箱ひげ図を読む and 比べる in the type's list


class ReadingCase(PageCase):
    def open_type(self, type):
        """練習… and the type chosen from its list by keyboard, as a student does."""
        p = self.page
        p.menu("MenuView", "MenuPractice")
        p.wait(lambda: p.shown("PracticeWindow"), "the practice panel")
        combo = p.element("ComboQuestionType")
        combo.click()
        for _ in range(TYPE_INDEX[type]):
            combo.send_keys(Keys.ARROW_DOWN)
        combo.send_keys(Keys.ENTER)
        p.idle()
        p.wait(lambda: p.shown("ReadingPage"), "the reading page")

    def keys(self, *keys):
        ActionChains(self.page.driver).send_keys(*keys).perform()
        self.page.idle()

    def statements(self):
        return self.page.js("""return Array.from(document.querySelectorAll('#ReadingStatements > li'))
                               .map(li => li.querySelector('.statement-row span:last-child').textContent)""")

    def chosen(self):
        return self.page.js("""return Array.from(document.querySelectorAll('#ReadingStatements .choices')).map(g => {
                                 const c = g.querySelector('input:checked'); return c ? Number(c.value) : -1; })""")

    def shown_marks(self):
        p = self.page
        n = len(self.statements())
        ids = [("MarkStatement%d" % (i + 1), "NoteStatement%d" % (i + 1)) for i in range(n)] + [("MarkCount", "NoteCount")]
        return ([p.text(m) for m, _ in ids], [p.text(note) for _, note in ids],
                [p.js("return document.getElementById(arguments[0]).classList.contains('wrong')", m) for m, _ in ids])

    def ax_nodes(self):
        nodes = self.page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [n for n in nodes if not n.get("ignored")]

    @staticmethod
    def ax(node, field):
        return node.get(field, {}).get("value")


class AnsweredByHand(ReadingCase):
    def test_mouse_keyboard_and_touch_answers_are_marked_as_the_core_marks_them(self):
        p = self.page
        self.open_type("read")
        core = more_answers("reading", METHOD, FENCE, "read", 1)
        self.assertEqual(p.text("LabelReadingCaption"), core["caption"])
        self.assertEqual(self.statements(), ["(%d) %s" % (i + 1, s) for i, s in enumerate(core["statements"])])
        self.assertEqual(p.text("LabelCount"), core["countQuestion"])
        self.assertEqual(self.chosen(), [-1] * len(core["statements"]))
        answers = core["answers"]
        wrong = [(a + 1) % 3 for a in answers]
        # (1) right, by mouse; (2) wrong, by keyboard: Tab from (1) into the
        # group, Space, then Down to the choice; (3) wrong, by a finger's
        # tap; (4) right, by keyboard; (5) left alone; the count right.
        p.click("Statement1Choice%d" % answers[0])
        p.js("document.querySelector('#Statement1 input:checked').focus()")
        self.keys(Keys.TAB, Keys.SPACE, *[Keys.ARROW_DOWN] * wrong[1])
        p.tap("Statement3Choice%d" % wrong[2])
        p.js("document.querySelector('#Statement3 input:checked').focus()")
        self.keys(Keys.TAB, Keys.SPACE, *[Keys.ARROW_DOWN] * answers[3])
        choices = [answers[0], wrong[1], wrong[2], answers[3]] + [-1] * (len(answers) - 4)
        self.assertEqual(self.chosen(), choices)
        count = core["countAnswer"].split()[0]
        p.type_into("EditCount", count)
        # Nothing is marked before 答え合わせ.
        self.assertEqual(self.shown_marks()[0], [""] * (len(answers) + 1))
        p.click("ButtonReadingMark")

        marked = more_answers("reading", METHOD, FENCE, "read", 1, *choices, count)
        marks, notes, wrong_shown = self.shown_marks()
        self.assertEqual(marks, ["○", "×", "×", "○"] + ["×"] * (len(answers) - 4) + ["○"])
        self.assertEqual(marks, marked["marks"])
        self.assertEqual(wrong_shown, [m == "×" for m in marks])
        self.assertEqual(notes, marked["notes"])
        # A wrong answer's note gives the right one, then the reason.
        self.assertTrue(notes[1].startswith("答え：") and len(notes[1]) > 12, notes[1])
        self.assertEqual(notes[0], "")
        self.assertEqual(p.text("LabelReadingScore"), "%d 問中 3 問正解" % (len(answers) + 1))
        self.assertEqual(p.text("LabelReadingScore"), marked["score"])
        # A choice after marking takes the marks back.
        p.click("Statement1Choice%d" % wrong[0])
        self.assertEqual(self.shown_marks()[0], [""] * (len(answers) + 1))
        self.assertEqual(p.text("LabelReadingScore"), "")

    def test_the_next_problem_lays_out_its_own_statements_empty(self):
        p = self.page
        self.open_type("compare")
        first = more_answers("reading", METHOD, FENCE, "compare", 1)
        self.assertEqual(self.statements(), ["(%d) %s" % (i + 1, s) for i, s in enumerate(first["statements"])])
        p.click("Statement1Choice0")
        p.type_into("EditCount", "3")
        p.click("ButtonReadingNext")
        second = more_answers("reading", METHOD, FENCE, "compare", 2)
        self.assertEqual(p.element("SpinReadingNumber").get_attribute("value"), "2")
        self.assertEqual(p.text("LabelReadingCaption"), second["caption"])
        self.assertEqual(self.statements(), ["(%d) %s" % (i + 1, s) for i, s in enumerate(second["statements"])])
        self.assertEqual(self.chosen(), [-1] * len(second["statements"]))
        self.assertEqual(p.element("EditCount").get_attribute("value"), "")
        # 答えを見る: every answer under its question, nothing marked.
        p.click("ButtonReadingAnswers")
        marks, notes, _ = self.shown_marks()
        verdicts = ["正しい", "正しくない", "この図からはわからない"]
        self.assertEqual(notes, ["答え：" + verdicts[a] for a in second["answers"]] + ["答え：" + second["countAnswer"]])
        self.assertEqual(marks, [""] * (len(second["answers"]) + 1))


class ScreenReader(ReadingCase):
    def test_the_drawing_and_the_groups_in_the_accessibility_tree(self):
        p = self.page
        for type in ("read", "compare"):
            with self.subTest(type=type):
                p.open()
                self.open_type(type)
                core = more_answers("reading", METHOD, FENCE, type, 1)
                nodes = self.ax_nodes()
                images = [n for n in nodes if self.ax(n, "role") == "image" and self.ax(n, "name") == "問題の箱ひげ図"]
                self.assertEqual([self.ax(n, "description") for n in images], [core["description"]])
                self.assertIn("第1四分位数", core["description"])
                groups = [self.ax(n, "name") for n in nodes if self.ax(n, "role") == "radiogroup"]
                self.assertEqual(groups, ["(%d) %s" % (i + 1, s) for i, s in enumerate(core["statements"])])
                radios = [self.ax(n, "name") for n in nodes if self.ax(n, "role") == "radio"]
                self.assertEqual(radios, ["正しい", "正しくない", "この図からはわからない"] * len(core["statements"]))
        # 中学 chosen beside the type: the drawing described at that level.
        p.js("const c = document.getElementById('ComboLevel'); c.value = '0';"
             "c.dispatchEvent(new Event('change', {bubbles: true}))")
        p.idle()
        junior = more_answers("reading", METHOD, "j", "compare", 1)
        self.assertEqual(p.text("ReadingDescription"), junior["description"])
        self.assertNotEqual(junior["description"], core["description"])
        # After marking, a group's description reads its mark and note.
        p.click("ButtonReadingMark")
        first = [n for n in self.ax_nodes() if self.ax(n, "role") == "radiogroup"][0]
        self.assertTrue(self.ax(first, "description").startswith("× 答え："), self.ax(first, "description"))


if __name__ == "__main__":
    unittest.main()
