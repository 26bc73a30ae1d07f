#!/usr/bin/env python3
"""Keeps each decision of what the views show in one place, the core's view
models (src/present), and out of the views.

The window's features (src/app) and the page (web/bindings, web/page) show
what the view models answer. Each decision below names the core file that
makes it and the marks a copy of it would leave in a view: the call that
only the decision needs, or a phrase of its reasoning. The check fails when
a decision's own definition is gone from its file (so that a renamed
decision is not checked against nothing), when a view holds one of its
marks, or when a view folder holds no file to search (so that a moved
folder is not searched as empty). Prints every breach and exits 1 when
there is one.

The menus' keys and checks (src/session/Menus.cpp) and the quartile
methods (src/data/QuartileMethods.cpp) are checked the same way; a method
told by its number is looked for in the whole core too.

Usage: check_one_presenter.py ROOT
"""
import re
import sys
from pathlib import Path

# A call of a free function with arguments: not a method of that name
# (".Name(", "::Name("), not a declaration without arguments ("Name()").
def call(name: str) -> str:
    return r"(?<![\w.>:&])" + name + r"\s*\(\s*[^)\s]"


DECISIONS = [
    {
        "what": "the sample save's bytes, encoding and question",
        "home": "src/present/MemoDocument.cpp",
        "definition": r"TSaveChoice TMemoDocument::SaveChoice\(",
        "marks": [call("NeedsUtf8"), call("LossySaveQuestion"), call("EncodeText"), call("MemoTextOf"),
                  r"Unedited, the memo shows the file's text"],
    },
    {
        "what": "drawing the figure or the comparison in the figure area",
        "home": "src/present/FigureArea.cpp",
        "definition": r"void TFigureArea::Draw\(\)",
        "marks": [call("DrawComparisonOn"), call("SummariseColumns")],
    },
    {
        "what": "what a press on the figure means",
        "home": "src/present/FigureArea.cpp",
        "definition": r"TFigureHit TFigureArea::HitAt\(",
        "marks": [call("ColumnAtPixel")],
    },
    {
        "what": "the figure's description and its print's heading and name",
        "home": "src/present/FigureArea.cpp",
        "definition": r"std::string TFigureArea::Description\(\) const",
        "marks": [call("FigureDescription"), call("ComparisonDescription"), call("FigureHeading"),
                  call("ComparisonHeading"), call("PrintDocumentName")],
    },
    {
        "what": "the column choices by number and name",
        "home": "src/present/ColumnNames.cpp",
        "definition": r"std::vector<std::string> ColumnChoices\(",
        "marks": [r"\.Names\s*\[", r"\boffer\.Names\b"],
    },
    {
        "what": "which stages write the grid anew, and how its rows read",
        "home": "src/present/GridModel.cpp",
        "definition": r"void TGridModel::StageReached\(",
        # RowTexts of data/TableText takes a row, a total and a stage number.
        "marks": [r"(?<![\w.>:&])RowTexts\s*\([^()]*,[^()]*,", r"\btableStage_?\b"],
    },
    {
        "what": "whether the grid was edited by hand",
        "home": "src/present/GridModel.cpp",
        "definition": r"void TGridModel::CellEdited\(",
        "marks": [r"\btableEdited\b", r"\bTTableEdits\b"],
    },
    {
        "what": "the menus' keys and which view offers each",
        "home": "src/session/Menus.cpp",
        "definition": r"std::vector<TMenuEntry> MenuEntriesOf\(TView view\)",
        "marks": [r"Qt::CTRL", r"\"Ctrl\+[A-Z]", r"\"Control\+[A-Z]\"", r"\{\s*O:\s*\"MenuOpen\""],
    },
    {
        "what": "the menu items that carry a check, one per method among them",
        "home": "src/session/Menus.cpp",
        "definition": r"bool MenuChecked\(",
        "marks": [r"MenuH%1", r"tag <= 6", r"\"MenuH\"\s*\+", r"MenuH\[1-6\]", r"\bm <= 6",
                  r"\"MenuCompare\"\s*\|\|", r"=== \"MenuKatei\""],
    },
    {
        "what": "which methods there are",
        "home": "src/session/Session.cpp",
        "definition": r"void TSession::ChooseMethod\(",
        "marks": [r"\b[mM]ethod\s*(==|!=|<=|>=|<|>)\s*[0-9]"],
    },
    {
        # Checked in the whole core as well: a method told by its number
        # anywhere but its table would be a second definition of it.
        "what": "what each quartile method does",
        "home": "src/data/QuartileMethods.cpp",
        "definition": r"const TQuartileMethod\* QuartileMethodOf\(",
        "marks": [r"\bMethod\s*(==|!=|<=|>=|<|>)\s*[0-9]", r"switch \(.*\bMethod\)"],
        "in": ["src", "web/bindings", "web/page"],
    },
]

VIEWS = ["src/app", "web/bindings", "web/page"]


def breaches_in(root: Path) -> list[str]:
    breaches = []
    def sources(folders):
        return [p for folder in folders for p in sorted((root / folder).rglob("*"))
                if p.suffix in (".h", ".cpp", ".js", ".html")]
    for folder in VIEWS:
        # A moved or renamed view folder would leave nothing to search.
        if not sources([folder]):
            breaches.append(f"{folder}: no view file to search")
    texts = {p: p.read_text(encoding="utf-8") for p in sources(["src", "web/bindings", "web/page"])}
    for decision in DECISIONS:
        home = root / decision["home"]
        if not home.exists() or not re.search(decision["definition"], home.read_text(encoding="utf-8")):
            breaches.append(f"{decision['home']}: does not define {decision['what']} ({decision['definition']})")
        scanned = [p for p in sources(decision.get("in", VIEWS)) if p != home]
        for path in scanned:
            text = texts[path]
            for mark in decision["marks"]:
                for match in re.finditer(mark, text):
                    line = text.count("\n", 0, match.start()) + 1
                    shown = text.splitlines()[line - 1].strip()
                    breaches.append(f"{path.relative_to(root)}:{line}: {decision['what']} is decided in "
                                    f"{decision['home']}, not here: {shown}")
    return breaches


def main() -> int:
    breaches = breaches_in(Path(sys.argv[1]))
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
