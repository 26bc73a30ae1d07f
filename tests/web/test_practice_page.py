"""The page's practice panel (表示 → 練習…): the problem from its number,
n and kind, the core's own table of it, the marking of typed answers for
each method and fence rule with the working and tinted rows of the wrong
ones, the sorted table, the answers and the figure only when the round
allows them, 「メモから」, and the
worksheet with its key printed A4 upright through the browser's print;
held against the core's answers (tovari_more_answers) and against answers
worked by hand."""
import base64
import os
import subprocess
import tempfile
import unittest

import shared_cases
from selenium.webdriver.common.keys import Keys
from more_answers import ANSWER, ANSWER_IDS, PageCase, memo_practice_answers, more_answers

BUILT_IN_CASE = shared_cases.all_cases()["built-in column 1, method 6, ascending"]
# Sorted -5 2 3 4 5 6 7 8 15, method 6, worked by hand: minimum -5, Q1
# 2.5, median 5, Q3 7.5, maximum 15, 範囲 20, IQR 5, 四分位偏差 2.5,
# fences -5 and 15; with the fence rule off the whiskers end on the fences
# and nothing is an outlier, with it on they end at 2 and 8 and -5 and 15
# are outliers.
ON_FENCES = "5\n-5\n2\n8\n3\n15\n4\n6\n7\n"
TYPED_BY_HAND = ["-5", "2.5", "５", "7.50", "15", "20", "5", "2.50", "−5", "15", "-5", "15", "なし"]
NONE_MARKED = [""] * len(ANSWER_IDS)


class PracticeCase(PageCase):
    def open_practice(self):
        self.page.menu("MenuView", "MenuPractice")
        self.page.wait(lambda: self.page.shown("PracticeWindow"), "the practice panel")

    def value(self, id):
        return self.page.element(id).get_attribute("value")

    def practice_rows(self):
        return self.page.js("""return Array.from(document.querySelectorAll('#StringGridPractice tbody tr'))
                               .map(tr => Array.from(tr.cells).map(td => td.textContent).join(''))""")

    def type_answers(self, typed):
        for id, text in zip(ANSWER_IDS, typed):
            self.page.type_into("Edit" + id, text) if text else self.page.element("Edit" + id).clear()

    def set_spin(self, id, value):
        """A spin box's value as typed and entered (its change event)."""
        self.page.js("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                     "e.dispatchEvent(new Event('change', {bubbles: true}))", id, str(value))
        self.page.idle()

    def marks(self):
        return [self.page.text("Mark" + id) for id in ANSWER_IDS]

    def assertProblem(self, answers):
        p = self.page
        self.assertEqual(p.text("LabelTitle"), answers["title"])
        self.assertEqual(p.text("LabelCaption"), answers["caption"])
        self.assertEqual(p.text("MemoData"), "\n".join(answers["dataLines"]))
        self.assertEqual(p.text("LabelSetting"), answers["setting"])
        # The sorted table only when the round lets it show.
        self.assertEqual(self.practice_rows(), answers["rows"] if answers["tableShown"] else [])
        if "number" in answers:
            self.assertEqual(self.value("SpinNumber"), str(answers["number"]))
            self.assertEqual(self.value("SpinSize"), str(answers["size"]))
            self.assertEqual(self.value("ComboKind"), str(answers["kind"]))

    def assertMarked(self, answers):
        p = self.page
        self.assertEqual(self.marks(), answers["marks"])
        wrong = [p.js("return document.getElementById(arguments[0]).classList.contains('wrong')", "Mark" + id)
                 for id in ANSWER_IDS]
        self.assertEqual(wrong, [m == "×" for m in answers["marks"]])
        # A △ in its own colour, its reason as its tip.
        follow = [p.js("const m = document.getElementById(arguments[0]); return [m.classList.contains('follow'), m.title]",
                       "Mark" + id) for id in ANSWER_IDS]
        self.assertEqual(follow, [[m == "△", r] for m, r in zip(answers["marks"], answers["reasons"])])
        self.assertEqual(p.text("LabelScore"), answers["score"])
        self.assertEqual(p.text("MemoWorking"), "\n".join(answers["working"]))
        self.assertEqual(self.tinted("StringGridPractice", "tint-quartile"), answers["tintRows"])
        # The core's own figure once every answer is marked, none before.
        if answers["figureShown"]:
            self.assertEqual(p.js("return TovariTest.shape(document.querySelector('#ImagePractice svg'))"),
                             p.svg_shape(answers["svg"]))
        else:
            self.assertEqual(p.js("return document.querySelector('#ImagePractice svg')"), None)


class Problems(PracticeCase):
    def test_the_first_problem_and_nothing_given_away(self):
        p = self.page
        self.open_practice()
        first = more_answers("practice", 6, 0, "first")
        self.assertProblem(first)
        self.assertEqual(first["size"], 9)
        self.assertEqual(p.text("ImagePractice"), "")
        self.assertEqual(p.js("return document.querySelector('#ImagePractice svg')"), None)
        self.assertEqual(self.marks(), NONE_MARKED)
        self.assertEqual([p.text("Answer" + id) for id in ANSWER_IDS], NONE_MARKED)
        self.assertEqual(self.tinted("StringGridPractice", "tint-quartile"), [])
        self.assertEqual(p.text("MemoWorking"), "")
        # The main window's table is left as it was.
        self.assertEqual(p.rows(), BUILT_IN_CASE.rows())

    def test_number_size_kind_and_next(self):
        p = self.page
        self.open_practice()
        self.type_answers(["1"] * len(ANSWER_IDS))
        self.set_spin("SpinNumber", 4821)
        self.assertProblem(more_answers("practice", 6, 0, 4821))
        self.assertEqual(p.text("LabelTitle"), "問題 4821")
        self.assertEqual([self.value("Edit" + id) for id in ANSWER_IDS], NONE_MARKED, "a problem set empties the boxes")
        # n, then the kind, then 次の問題: each the next number of that n and kind.
        number = 4821
        for step, (size, kind) in enumerate([(12, 0), (12, 1), (12, 1)]):
            with self.subTest(step=step):
                if step == 0:
                    self.set_spin("SpinSize", size)
                elif step == 1:
                    self.set_spin("ComboKind", kind)
                else:
                    p.click("ButtonNext")
                answers = more_answers("practice", 6, 0, "next", number, size, kind)
                self.assertGreater(answers["number"], number)
                self.assertEqual((answers["size"], answers["kind"]), (size, kind))
                self.assertProblem(answers)
                number = answers["number"]

    def test_escape_closes_and_keeps_the_round(self):
        p = self.page
        self.open_practice()
        first = more_answers("practice", 6, 0, "first")
        p.element("ButtonNext").send_keys(Keys.ESCAPE)
        self.assertFalse(p.shown("PracticeWindow"))
        # Shown again: the same round.
        self.open_practice()
        self.assertProblem(first)


    def test_escape_in_a_box_is_the_box_s_alone(self):
        """Escape closes the box in front and nothing under it: the practice
        and the help page stay, the typed data too."""
        p = self.page
        p.set_memo("10\n20\n30\n")
        p.menu("MenuHelp", "MenuHelpHyouji")
        self.open_practice()
        first = more_answers("practice", 6, 0, "first")
        boxes = [("QuestionBox", lambda: p.element("ButtonNext").send_keys(Keys.CONTROL, "o")),
                 ("MessageBox", lambda: p.js("TovariPage.session.ChooseColumn(300); TovariPage.refresh()"))]
        for box, ask in boxes:
            with self.subTest(box=box):
                ask()
                p.wait(lambda: p.js("return document.getElementById(arguments[0]).open", box), box)
                p.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                p.idle()
                self.assertFalse(p.js("return document.getElementById(arguments[0]).open", box))
                self.assertTrue(p.shown("PracticeWindow"))
                self.assertFalse(p.js("return document.getElementById('MemoHyouji').hidden"))
                self.assertProblem(first)
        self.assertEqual(p.js("return document.getElementById('MemoHyouhon').value"), "10\n20\n30\n")


class Marking(PracticeCase):
    # Planted mistakes: Q1 off, the upper fence not tried, a whisker end at
    # the fence, the outliers left out; the rest right.
    def typed(self, right):
        typed = list(right)
        typed[ANSWER["Q1"]] = "999"
        typed[ANSWER["HighFence"]] = ""
        typed[ANSWER["LowEnd"]] = right[ANSWER["LowFence"]]
        typed[ANSWER["Outliers"]] = "なし" if right[ANSWER["Outliers"]] != "なし" else "1"
        return typed

    def test_each_method_and_fence_rule(self):
        p = self.page
        self.open_practice()
        self.set_spin("SpinNumber", 4821)
        fence = False
        for method in range(1, 7):
            for on in (False, True):
                with self.subTest(method=method, fence=on):
                    p.menu("MenuHoushiki", "MenuH%d" % method)
                    if on != fence:
                        p.menu("MenuView", "MenuKyoukai")
                        fence = on
                    right = more_answers("practice", method, int(on), 4821)["answers"]
                    typed = self.typed(right)
                    answers = more_answers("practice", method, int(on), 4821, *typed)
                    self.assertEqual(self.practice_rows(), [], "another setting takes the table back")
                    self.type_answers(typed)
                    p.click("ButtonMark")
                    self.assertProblem(answers)
                    self.assertMarked(answers)
                    self.assertFalse(answers["figureShown"], "an answer not tried")
                    self.assertEqual(answers["marks"][ANSWER["HighFence"]], "", "not tried")
                    self.assertEqual(answers["marks"][ANSWER["Q1"]], "×")
                    p.click("ButtonAnswers")
                    self.assertEqual([p.text("Answer" + id) for id in ANSWER_IDS], right)

    def test_worked_by_hand_from_the_memo(self):
        p = self.page
        p.set_memo(ON_FENCES)
        p.read_samples(column=1)
        self.open_practice()
        p.click("ButtonMemo")
        answers = memo_practice_answers(ON_FENCES, 1, 6, False, *TYPED_BY_HAND)
        self.assertEqual(answers["title"], "メモのデータ")
        self.type_answers(TYPED_BY_HAND)
        p.click("ButtonMark")
        self.assertProblem(answers)
        self.assertTrue(answers["figureShown"])
        self.assertEqual(self.marks(), ["○"] * 13)
        self.assertEqual(p.text("LabelScore"), "13 問中 13 問正解")
        self.assertMarked(answers)
        # The fence rule on: the round is worked again and its marks taken back.
        p.menu("MenuView", "MenuKyoukai")
        on = memo_practice_answers(ON_FENCES, 1, 6, True, *TYPED_BY_HAND)
        self.assertEqual(p.text("LabelSetting"), on["setting"])
        self.assertEqual(self.marks(), NONE_MARKED)
        p.click("ButtonMark")
        self.assertEqual(self.marks(), ["○"] * 10 + ["×"] * 3)
        self.assertEqual(p.text("LabelScore"), "13 問中 10 問正解")
        self.assertMarked(on)
        p.click("ButtonAnswers")
        self.assertEqual([p.text("Answer" + id) for id in ANSWER_IDS][ANSWER["LowEnd"]:],
                         ["2.00", "8.00", "-5.00，15.00"])

    def test_answers_worked_on_from_a_wrong_one(self):
        """Heights worked by hand, method 6: sorted 148.2 150.5 152.3 153.1 |
        155.0 156.4 158.9 171.6, Q1 151.4, Q3 157.65. A student's Q1 152.3
        gives 四分位範囲 5.35, 1.5 × 5.35 = 8.025, fences 144.275 and 165.675
        (typed as shown, 144.28 and 165.68), whisker ends and 外れ値 as the
        right ones."""
        p = self.page
        memo = "155.0\n171.6\n148.2\n153.1\n158.9\n150.5\n156.4\n152.3\n"
        typed = {"Q1": "152.3", "Median": "154.05", "Q3": "157.65", "Iqr": "5.35", "LowFence": "144.28",
                 "HighFence": "165.68", "LowEnd": "148.2", "HighEnd": "158.9", "Outliers": "171.6"}
        p.set_memo(memo)
        p.read_samples(column=1)
        self.open_practice()
        p.click("ButtonMemo")
        self.type_answers([typed.get(id, "") for id in ANSWER_IDS])
        p.click("ButtonMark")
        marks = {"Q1": "×", "Median": "○", "Q3": "○", "Iqr": "△", "LowFence": "△", "HighFence": "△",
                 "LowEnd": "○", "HighEnd": "○", "Outliers": "○"}
        self.assertEqual({id: p.text("Mark" + id) for id in marks}, marks)
        self.assertTrue(p.text("LabelScore").endswith(" 5 問正解、3 問は前の答えからは正しい"), p.text("LabelScore"))
        label = lambda id: p.js("return document.querySelector(\"label[for='Edit\" + arguments[0] + \"']\").textContent",
                                id)
        q1, iqr = label("Q1"), label("Iqr")
        reasons = {"Iqr": "あなたの %s（152.3）からは正しい" % q1,
                   "LowFence": "あなたの %s（152.3）と %s（5.35）からは正しい" % (q1, iqr),
                   "HighFence": "あなたの %s（5.35）からは正しい" % iqr}
        self.assertEqual({id: p.element("Mark" + id).get_attribute("title") for id in reasons}, reasons)
        # The reasons stand in the working box too, each under its answer's name.
        working = p.text("MemoWorking").split("\n")
        for id, reason in reasons.items():
            self.assertIn(reason, working)
            self.assertEqual(working[working.index(reason) - 1], label(id) + "：")
        self.assertMarked(memo_practice_answers(memo, 1, 6, False, *[typed.get(id, "") for id in ANSWER_IDS]))
        p.screenshot("practice-follow-through.png")

    def test_table_and_figure_when_allowed_and_a_memo_that_gives_no_problem(self):
        p = self.page
        self.open_practice()
        first = more_answers("practice", 6, 0, "first")
        self.assertFalse(first["tableShown"])
        self.assertEqual(self.practice_rows(), [])
        p.click("CheckSortedTable")
        self.assertEqual(self.practice_rows(), first["rows"])
        self.assertEqual(p.js("return document.querySelector('#ImagePractice svg')"), None)
        p.click("ButtonAnswers")
        self.assertEqual(p.js("return TovariTest.shape(document.querySelector('#ImagePractice svg'))"),
                         p.svg_shape(first["svg"]))
        self.assertEqual(self.marks(), NONE_MARKED)
        few = "1\n1\n2\n3\n"
        p.click("ButtonPracticeClose")
        self.assertFalse(p.shown("PracticeWindow"))
        p.set_memo(few)
        p.read_samples(column=1)
        self.close_message()
        self.open_practice()
        p.click("ButtonMemo")
        self.assertEqual(p.message(), memo_practice_answers(few, 1, 6, False)["reason"])
        self.close_message()
        # The round kept, its answers seen: the table with them.
        self.assertEqual(p.text("LabelTitle"), first["title"])
        self.assertEqual(p.text("MemoData"), "\n".join(first["dataLines"]))
        self.assertEqual(self.practice_rows(), first["rows"])


class Levels(PracticeCase):
    """中学 and 高校: the level starts as the main figure's whiskers are drawn
    when the practice first opens, and is the practice's own from then on."""

    JUNIOR_HIGH = ["Minimum", "Q1", "Median", "Q3", "Maximum", "DataRange", "Iqr"]

    def shown_lines(self):
        return [id for id in ANSWER_IDS
                if self.page.js("return !document.getElementById(arguments[0]).hidden", "Line" + id)]

    def choose_level(self, level):
        self.set_spin("ComboLevel", level)

    def test_junior_high_from_whiskers_to_the_ends(self):
        p = self.page
        p.menu("MenuView", "MenuHige")  # the main figure's whiskers to the data's ends
        main_figure = p.figure_svg()
        self.open_practice()
        self.assertEqual(self.value("ComboLevel"), "0")
        self.assertEqual(self.shown_lines(), self.JUNIOR_HIGH)
        self.set_spin("SpinNumber", 115)
        junior = more_answers("practice", 6, "j", 115)
        self.assertEqual(p.text("LabelSetting"), junior["setting"])
        self.assertNotIn("境界", junior["setting"])
        # Every asked answer right; a box the level hides is not read.
        typed = [a if asked else "999" if id == "LowFence" else ""
                 for id, a, asked in zip(ANSWER_IDS, junior["answers"], junior["asked"])]
        for id, text, asked in zip(ANSWER_IDS, typed, junior["asked"]):
            if asked:
                p.type_into("Edit" + id, text)
        p.js("document.getElementById('EditLowFence').value = '999'")
        answers = more_answers("practice", 6, "j", 115, *typed)
        p.click("ButtonMark")
        self.assertEqual(p.text("LabelScore"), "7 問中 7 問正解")
        self.assertTrue(answers["figureShown"], "every asked answer marked")
        self.assertProblem(answers)
        self.assertMarked(answers)
        # 高校: the marks and the figure taken back, the fences asked; the
        # main figure's whiskers left as they are.
        self.choose_level(1)
        self.assertEqual(self.shown_lines(), ANSWER_IDS)
        self.assertEqual(self.marks(), NONE_MARKED)
        self.assertEqual(p.text("LabelScore"), "")
        self.assertEqual(p.js("return document.querySelector('#ImagePractice svg')"), None)
        self.assertEqual(p.text("LabelSetting"), more_answers("practice", 6, 0, 115)["setting"])
        self.assertEqual(p.figure_svg(), main_figure)
        # The main figure's whiskers changed again: the practice keeps its level.
        p.menu("MenuView", "MenuHige")
        self.assertEqual(self.value("ComboLevel"), "1")
        self.assertEqual(self.shown_lines(), ANSWER_IDS)

    def test_each_level_marked_on_each_screen(self):
        p = self.page
        for width, height in Screens.SIZES:
            for level, fence in ((0, "j"), (1, 0)):
                with self.subTest(size="%dx%d" % (width, height), level=level):
                    p.size(width, height)
                    p.open()
                    self.open_practice()
                    self.choose_level(level)
                    right = more_answers("practice", 6, fence, "first")
                    for id, text, asked in zip(ANSWER_IDS, right["answers"], right["asked"]):
                        if asked:
                            p.type_into("Edit" + id, text)
                    p.click("ButtonMark")
                    self.assertEqual(p.text("LabelScore"), "%d 問中 %d 問正解" % ((7, 7) if level == 0 else (13, 13)))
                    p.screenshot("practice-level%d-%dx%d.png" % (level, width, height))
                    self.assertLessEqual(p.js("return document.documentElement.scrollWidth"), width)
                    last = "Edit" + [id for id, asked in zip(ANSWER_IDS, right["asked"]) if asked][-1]
                    for id in ("ComboLevel", "LabelSetting", last, "ButtonMark", "ImagePractice"):
                        box = p.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                   "return [r.left, r.right, r.width * r.height]", id)
                        self.assertGreaterEqual(box[0], 0, id)
                        self.assertLessEqual(box[1], width, id)
                        self.assertGreater(box[2], 0, id)

    def test_high_school_from_fenced_whiskers(self):
        self.open_practice()
        self.assertEqual(self.value("ComboLevel"), "1")
        self.assertEqual(self.shown_lines(), ANSWER_IDS)


class Worksheet(PracticeCase):
    def printed(self):
        """The PDF of what the page prints: its pages' texts."""
        pdf = base64.b64decode(self.page.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"])
        with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
            f.write(pdf)
            f.flush()
            info = subprocess.run(["pdfinfo", f.name], check=True, capture_output=True, text=True).stdout
            text = subprocess.run(["pdftotext", f.name, "-"], check=True, capture_output=True, text=True).stdout
            if os.environ.get("TOVARI_WEB_SHOTS"):
                os.makedirs(os.environ["TOVARI_WEB_SHOTS"], exist_ok=True)
                with open(os.path.join(os.environ["TOVARI_WEB_SHOTS"], "worksheet.pdf"), "wb") as keep:
                    keep.write(pdf)
        size = [line for line in info.splitlines() if line.startswith("Page size:")][0].split()
        self.assertAlmostEqual(float(size[2]), 595.28, delta=1.5, msg=info)   # A4: 210 mm
        self.assertAlmostEqual(float(size[4]), 841.89, delta=1.5, msg=info)  # 297 mm, upright
        return [" ".join(page.replace("\u3000", " ").split()) for page in text.split("\f")[:-1]]

    def test_sheet_and_key_printed_a4_upright(self):
        p = self.page
        self.open_practice()
        self.set_spin("SpinNumber", 4821)
        self.set_spin("SpinSheetCount", 4)
        p.click("CheckSorted")
        p.js("window.__printed = 0; window.print = () => { window.__printed += 1; };")
        p.click("ButtonPrint")
        self.assertEqual(p.js("return window.__printed"), 1)
        sheet = more_answers("sheet", 6, 0, 4821, 4, 1)
        self.assertEqual(sheet["numbers"][0], 4821)
        self.assertEqual(len(sheet["numbers"]), 4)
        problem_pages, key_pages = sheet["problemPageCount"], sheet["keyPageCount"]
        self.assertEqual(p.js("return document.querySelectorAll('#PrintSheet .sheet-page svg').length"),
                         problem_pages + key_pages)
        pages = self.printed()
        self.assertEqual(len(pages), problem_pages + key_pages, "the sheet's and the key's pages")
        problems, key = " ".join(pages[:problem_pages]), " ".join(pages[problem_pages:])
        # The rule in words, the fences, the rounding and the name line.
        for words in ("求め方（方式６）", "前半と後半に分けます", "中央値を除きます", "Q1 − 1.5 ×（四分位範囲）",
                      "小数第3位を四捨五入して小数第2位まで", "年", "組", "番", "名前", sheet["heading"]):
            self.assertIn(words, problems)
        for problem in sheet["problems"]:
            self.assertIn(problem["title"], problems)
            for line in problem["lines"]:
                self.assertIn(" ".join(line.split()), problems)
        for answer in sheet["keyAnswers"]:
            self.assertIn(answer, key)
        for raw in ("階級", "行目"):
            self.assertNotIn(raw, key)
        # The window itself is not on the paper.
        for window_text in ("分布表", "ファイル(F)", "答え合わせ"):
            self.assertNotIn(window_text, " ".join(pages))

        # The problems alone, then the key alone.
        for parts, count in (("1", problem_pages), ("2", key_pages)):
            with self.subTest(parts=parts):
                p.js("document.getElementById('ComboSheetParts').value = arguments[0]", parts)
                p.click("ButtonPrint")
                self.assertEqual(p.js("return document.querySelectorAll('#PrintSheet .sheet-page svg').length"), count)

    def test_the_junior_high_sheet(self):
        p = self.page
        self.open_practice()
        self.set_spin("SpinNumber", 115)
        self.set_spin("ComboLevel", 0)
        self.set_spin("SpinSheetCount", 2)
        p.js("window.print = () => {};")
        p.click("ButtonPrint")
        sheet = more_answers("sheet", 6, "j", 115, 2, 0)
        pages = self.printed()
        self.assertEqual(len(pages), sheet["problemPageCount"] + sheet["keyPageCount"])
        problems, key = " ".join(pages[:sheet["problemPageCount"]]), " ".join(pages[sheet["problemPageCount"]:])
        for words in ("範囲 = 最大値 − 最小値", "四分位範囲 = 第3四分位数 − 第1四分位数", "ひげは最小値から最大値まで引きます"):
            self.assertIn(words, problems)
        for words in ("境界", "外れ値", "四分位偏差"):
            self.assertNotIn(words, problems)
            self.assertNotIn(words, key)
        for answer in sheet["keyAnswers"]:
            self.assertIn(answer, key)
        self.assertEqual(len(sheet["keyAnswers"]), 2 * 7)

    def test_the_questions_printed_with_their_key(self):
        p = self.page
        self.open_practice()
        self.set_spin("SpinNumber", 4821)
        self.set_spin("SpinSheetCount", 2)
        p.js("window.__printed = 0; window.print = () => { window.__printed += 1; };")
        # 計算 unticked: nothing to print until a question type is ticked.
        p.click("CheckSheetType0")
        self.assertTrue(p.js("return document.getElementById('ButtonPrint').disabled"))
        for k in (1, 2, 3):
            p.click("CheckSheetType%d" % k)
        self.assertFalse(p.js("return document.getElementById('ButtonPrint').disabled"))
        self.assertEqual(p.js("return document.getElementById('LabelSheetTypes').textContent"), "プリントに入れる問題")
        p.click("ButtonPrint")
        self.assertEqual(p.js("return window.__printed"), 1)
        pages = self.printed()
        text = " ".join(pages)
        for number in (4821, 4822):
            for name in ("箱ひげ図を読む", "ヒストグラムと箱ひげ図", "比べる"):
                self.assertIn("%s 問題 %d" % (name, number), text)
        for words in ("正しい", "正しくない", "わからない", "少なくとも何人", "ア", "イ", "ウ", "(人)",
                      "箱ひげ図の練習 解答", "を含む階級が"):
            self.assertIn(words, text)
        self.assertNotIn("求め方", text)  # no computing problem, no computing rule

    def test_the_students_marked_sheet(self):
        p = self.page
        self.open_practice()
        p.js("window.print = () => {};")
        self.assertTrue(p.js("return document.getElementById('ButtonPrintMarked').disabled"))
        self.set_spin("SpinNumber", 4821)
        typed = list(NONE_MARKED)
        typed[ANSWER["Q1"]], typed[ANSWER["Median"]] = "54", "60"
        self.type_answers(typed)
        p.click("ButtonMark")
        p.click("ButtonPrintMarked")
        self.assertEqual(p.js("return document.querySelectorAll('#PrintSheet .sheet-page svg').length"), 1)
        pages = self.printed()
        self.assertEqual(len(pages), 1)
        answers = more_answers("practice", 6, 0, 4821, *typed)
        for words in ("問題 4821", answers["caption"], answers["score"], "名前", "○", "×", "60"):
            self.assertIn(words, pages[0])


class Screens(PracticeCase):
    SIZES = [(1280, 800), (1024, 768), (768, 1024)]

    def test_a_marked_sheet_fits_each_screen(self):
        p = self.page
        for width, height in self.SIZES:
            with self.subTest(size="%dx%d" % (width, height)):
                p.size(width, height)
                p.open()
                self.open_practice()
                right = more_answers("practice", 6, 0, "first")["answers"]
                self.type_answers(right[:4] + ["0", "1"] + right[6:])
                p.click("ButtonMark")
                p.screenshot("practice-%dx%d.png" % (width, height))
                self.assertLessEqual(p.js("return document.documentElement.scrollWidth"), width)
                for id in ("ButtonMark", "EditOutliers", "StringGridPractice", "MemoWorking", "ButtonPrint"):
                    box = p.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                               "return [r.left, r.right, r.width * r.height]", id)
                    self.assertGreaterEqual(box[0], 0, id)
                    self.assertLessEqual(box[1], width, id)
                    self.assertGreater(box[2], 0, id)

    def test_every_value_inside_the_data_box(self):
        """The widest lines a drawn problem has, eight heights, each value
        whole on its line inside the visible data box."""
        p = self.page
        for width, height in self.SIZES:
            with self.subTest(size="%dx%d" % (width, height)):
                p.size(width, height)
                p.open()
                self.open_practice()
                number = more_answers("practice", 6, 0, "next", 0, 30, 1)["number"]
                self.set_spin("SpinNumber", number)
                values = more_answers("practice", 6, 0, number)["dataLines"]
                outside = p.js("""
                    const box = document.getElementById('MemoData');
                    const r = box.getBoundingClientRect();
                    const inner = {left: r.left + box.clientLeft, top: r.top + box.clientTop};
                    inner.right = inner.left + box.clientWidth; inner.bottom = inner.top + box.clientHeight;
                    const text = box.firstChild, bad = [];
                    let at = 0;
                    for (const value of arguments[0].join('\\n').split(/\\s+/)) {
                      at = text.data.indexOf(value, at);
                      const range = document.createRange();
                      range.setStart(text, at); range.setEnd(text, at + value.length);
                      const rects = range.getClientRects();
                      const v = rects[0];
                      if (rects.length !== 1 || v.left < inner.left || v.right > inner.right + 0.5 || v.top < inner.top
                          || v.bottom > inner.bottom + 0.5 || v.right > window.innerWidth || v.bottom > window.innerHeight)
                        bad.push(value);
                      at += value.length;
                    }
                    return bad;""", values)
                self.assertEqual(outside, [])
                p.screenshot("practice-data-%dx%d.png" % (width, height))

    def test_the_menus_stay_uncovered(self):
        p = self.page
        for width, height in self.SIZES:
            with self.subTest(size="%dx%d" % (width, height)):
                p.size(width, height)
                p.open()
                self.open_practice()
                covered = p.js("""
                    return Array.from(document.querySelectorAll('#MainMenu > *')).filter(item => {
                      const r = item.getBoundingClientRect();
                      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                      return !(hit && item.contains(hit));
                    }).map(item => item.textContent);""")
                self.assertGreater(p.js("return document.querySelectorAll('#MainMenu > *').length"), 3)
                self.assertEqual(covered, [])

    def test_the_memos_size_and_kind_after_memo_data(self):
        p = self.page
        self.open_practice()
        p.click("ButtonMemo")
        self.assertEqual(p.text("LabelTitle"), "メモのデータ")
        # The built-in data: "47 個の値".
        size = p.text("LabelCaption").split()[0]
        self.assertEqual(size, str(sum(int(row.split()[1]) for row in BUILT_IN_CASE.rows())))
        self.assertEqual(self.value("SpinSize"), size)
        self.assertEqual(self.value("ComboKind"), "3")
        self.assertEqual(p.js("return document.getElementById('ComboKind').selectedOptions[0].textContent"), "メモのデータ")
        p.click("ButtonNext")
        self.assertEqual(self.value("SpinSize"), "30")
        self.assertEqual(self.value("ComboKind"), "0")


if __name__ == "__main__":
    unittest.main()
