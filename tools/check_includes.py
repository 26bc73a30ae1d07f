#!/usr/bin/env python3
"""Keeps the includes of src/ pointing down the layers.

The plain C++ core (runtime, data, io, figure, session, practice) includes no
Qt header, since the web edition compiles it without Qt; every folder
includes only the folders below it (LAYERS); only main.cpp and the window's
own folder include the window; and no file reaches itself through its
includes. Prints every breach and exits 1 when there is one.

Usage: check_includes.py SRC_DIR
"""
import re
import sys
from pathlib import Path

CORE = ["runtime", "data", "io", "figure", "session", "practice"]
APP_FEATURES = ["access", "figure", "files", "help", "memo", "practice", "startup", "table", "working"]

# What each folder may include besides itself. The app's feature folders
# may also include one another, but never the window.
LAYERS = {
    "runtime": [],
    "data": ["runtime"],
    "io": ["runtime"],
    "figure": ["runtime", "data"],
    "session": ["runtime", "data", "io"],
    "practice": ["runtime", "data", "session"],
    "files": ["runtime", "io"],
    "print": [],
    "plot": ["runtime", "data", "io", "figure", "files"],
    "app/widgets": ["runtime", "data", "io"],
    "app/dialogs": ["runtime", "print", "app/widgets"],
}
BELOW_APP = CORE + ["files", "print", "plot", "app/widgets", "app/dialogs"]
for feature in APP_FEATURES:
    LAYERS["app/" + feature] = BELOW_APP + ["app/" + f for f in APP_FEATURES]
LAYERS["app/window"] = BELOW_APP + ["app/" + f for f in APP_FEATURES]

OWN_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r'^\s*#\s*include\s+<(Q[A-Za-z0-9_]*|Qt[A-Za-z]+/[^>]*)>', re.M)


def folder_of(path: str) -> str:
    """The layer a path inside src/ belongs to: "data", "app/memo", ..."""
    parts = path.split("/")
    if parts[0] == "app" and len(parts) > 2:
        return "app/" + parts[1]
    return parts[0] if len(parts) > 1 else ""


def main() -> int:
    src = Path(sys.argv[1])
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    breaches = []
    graph = {}
    for path in files:
        name = path.relative_to(src).as_posix()
        text = path.read_text(encoding="utf-8")
        folder = folder_of(name)
        includes = OWN_INCLUDE.findall(text)
        graph[name] = [i for i in includes if (src / i).exists()]
        if folder in CORE:
            for qt in QT_INCLUDE.findall(text):
                breaches.append(f"{name}: includes <{qt}>, but {folder}/ is built without Qt")
        for included in includes:
            target = folder_of(included)
            if not target or target == folder:
                continue
            if folder == "":  # main.cpp
                continue
            if target == "app/window":
                breaches.append(f"{name}: includes {included}; only main.cpp and app/window/ include the window")
            elif folder in LAYERS and target not in LAYERS[folder]:
                breaches.append(f"{name}: includes {included}, but {folder}/ lies below {target}/")
    breaches += include_circles(graph)
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


def include_circles(graph):
    """Every file that reaches itself through its includes, one line each."""
    circles = []
    state = {}

    def visit(node, stack):
        state[node] = "open"
        stack.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                circles.append("include circle: " + " -> ".join(stack[stack.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = "done"

    for node in graph:
        if node not in state:
            visit(node, [])
    return circles


if __name__ == "__main__":
    sys.exit(main())
