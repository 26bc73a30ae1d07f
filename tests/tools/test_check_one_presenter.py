#!/usr/bin/env python3
"""Cases of tools/check_one_presenter.py on a small tree: the view models'
homes with their definitions and views that show their answers; a copy of
each decision planted in a view must be reported, calls that are not
copies must not, and a tree it cannot search must fail."""

import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
import check_one_presenter  # noqa: E402

# Each home file with the definition the check looks for.
HOMES = {
    'src/present/MemoDocument.cpp': 'TSaveChoice TMemoDocument::SaveChoice(const std::string& memoText) const {}\n',
    'src/present/FigureArea.cpp': 'void TFigureArea::Draw() {}\n'
                                  'TFigureHit TFigureArea::HitAt(TPoint pixel, TPress press) const {}\n'
                                  'std::string TFigureArea::Description() const {}\n',
    'src/present/ColumnNames.cpp': 'std::vector<std::string> ColumnChoices(const TColumnOffer& offer) {}\n',
    'src/present/GridModel.cpp': 'void TGridModel::StageReached(TStage stage) {}\n'
                                 'void TGridModel::CellEdited(int col, int row) {}\n',
    'src/session/Menus.cpp': 'std::vector<TMenuEntry> MenuEntriesOf(TView view) {}\n'
                             'bool MenuChecked(const TMenuEntry& entry, const TSession& session, bool working) {}\n',
    'src/session/Session.cpp': 'void TSession::ChooseMethod(std::uint8_t method) {}\n',
    'src/data/QuartileMethods.cpp': 'const TQuartileMethod* QuartileMethodOf(std::uint8_t number) {}\n',
}

# Views that only show what the models answer: method calls of the same
# names and declarations without arguments are no copies.
CLEAN_VIEWS = {
    'src/app/memo/MemoFile.cpp': 'const TSaveChoice choice = document_.SaveChoice(memo_->Text());\n',
    'src/app/figure/FigureView.cpp': 'text = area_.Description();\nheading = area->PrintHeading();\n'
                                     'name = area_.PrintDocumentName(title);\nbytes = codec->EncodeText(text, format);\n',
    'web/bindings/WebSession.cpp': 'std::string FigureDescription() const { return area_.Description(); }\n',
    'web/page/page.js': 'const rows = S.Rows();\nS.TableEdited();\n',
}

# A copy of each decision, as a view would hold it.
COPIES = [
    ('src/app/memo/MemoFile.cpp', 'if (NeedsUtf8(encoded.Unkept, damaged)) {}'),
    ('web/bindings/WebSession.cpp', 'q = LossySaveQuestion(format, unkept, damaged, broken);'),
    ('web/bindings/WebSession.cpp', '// Unedited, the memo shows the file\'s text'),
    ('src/app/figure/FigureView.cpp', 'boxes_ = DrawComparisonOn(canvas, columns, table);'),
    ('web/bindings/WebSession.cpp', 'const auto columns = SummariseColumns(lines, table, grouped, heading);'),
    ('src/app/window/FormMain.cpp', 'const auto column = ColumnAtPixel(boxes, x, y);'),
    ('src/app/figure/FigureView.cpp', 'return FigureDescription(session.Table());'),
    ('web/bindings/WebSession.cpp', 'return ComparisonHeading(title, columns, table);'),
    ('src/app/memo/ColumnNameRow.cpp', 'combo->addItem(offer.Names[i]);'),
    ('src/app/table/TableView.cpp', 'const TRowTexts t = RowTexts(row, total, 3);'),
    ('web/page/page.js', 'let tableEdited = false;'),
    ('src/app/window/FormMainLayout.cpp', 'MenuOpen->setShortcut(Qt::CTRL | Qt::Key_O);'),
    ('web/page/page.js', 'const shortcuts = { O: "MenuOpen", M: "MenuMove" };'),
    ('web/page/page.js', 'for (let m = 1; m <= 6; ++m) setChecked("MenuH" + m, m === method);'),
    ('web/page/page.js', 'const box = entry.name === "MenuCompare" || entry.name === "MenuKatei";'),
    ('web/bindings/WebSession.cpp', 'if (method < 1 || method > 6) throw TovariError::RangeCheck();'),
    ('src/data/WorkingText.cpp', 'if (s.Steps.Method == 1) lines.push_back(weights);'),
]


class OnePresenterCase(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        for path, text in {**HOMES, **CLEAN_VIEWS}.items():
            self.write(path, text)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding='utf-8')

    def breaches(self):
        return check_one_presenter.breaches_in(self.root)

    def test_views_that_show_the_models_answers_pass(self):
        self.assertEqual(self.breaches(), [])

    def test_each_copy_of_a_decision_in_a_view_is_reported_at_its_line(self):
        for path, copy in COPIES:
            with self.subTest(copy=copy):
                self.setUp()
                self.write(path, 'int before = 0;\n' + copy + '\n')
                found = self.breaches()
                self.assertTrue(found and all(b.startswith(path + ':2: ') for b in found), found)

    def test_a_decision_gone_from_its_home_is_reported(self):
        for home in HOMES:
            with self.subTest(home=home):
                self.setUp()
                self.write(home, '// moved elsewhere\n')
                found = self.breaches()
                self.assertTrue(found and all(b.startswith(home + ': does not define') for b in found), found)

    def test_a_view_folder_with_nothing_to_search_fails(self):
        for folder in check_one_presenter.VIEWS:
            with self.subTest(folder=folder):
                self.setUp()
                shutil.rmtree(self.root / folder)
                self.assertEqual(self.breaches(), [folder + ': no view file to search'])


if __name__ == '__main__':
    unittest.main()
