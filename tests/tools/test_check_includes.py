#!/usr/bin/env python3
"""Cases of tools/check_includes.py on a small tree of src/ and web/: the
includes it must accept, the breaches it must report, and the folders it
must not pass as empty."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'check_includes.py')

# A tree whose every include points down the layers.
CLEAN = {
    'src/runtime/Format.h': '#pragma once\n#include <string>\n',
    'src/data/Table.h': '#pragma once\n#include "runtime/Format.h"\n',
    'src/session/Session.h': '#pragma once\n#include "data/Table.h"\n',
    'src/present/FigureArea.h': '#pragma once\n#include "session/Session.h"\n',
    'src/app/window/FormMain.h': '#pragma once\n#include <QMainWindow>\n#include "present/FigureArea.h"\n',
    'src/main.cpp': '#include "app/window/FormMain.h"\n',
    'web/bindings/WebSession.h': '#pragma once\n#include "present/FigureArea.h"\n',
    'web/bindings/Bindings.cpp': '#include "WebSession.h"\n',
}


class IncludeCase(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        for path, text in CLEAN.items():
            self.write(path, text)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding='utf-8')

    def check(self):
        run = subprocess.run([sys.executable, CHECK, str(self.root / 'src'), str(self.root / 'web')],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_includes_down_the_layers_pass(self):
        self.assertEqual(self.check(), (0, ''))

    def test_each_breach_is_reported(self):
        cases = [
            ('src/data/Table.h', '#include <QString>\n', 'data/Table.h: includes <QString>'),
            ('src/data/Table.h', '#include "session/Session.h"\n', 'data/Table.h: includes session/Session.h'),
            ('src/present/FigureArea.h', '#include "app/window/FormMain.h"\n', 'only main.cpp and app/window/'),
            ('web/bindings/WebSession.h', '#include "plot/MyImage.h"\n', 'web/bindings/ lies below plot/'),
            ('web/bindings/Bindings.cpp', '#include <QObject>\n', 'web/bindings/Bindings.cpp: includes <QObject>'),
            ('src/runtime/Format.h', '#include "runtime/Format.h"\n', 'include circle: runtime/Format.h'),
        ]
        for path, text, said in cases:
            with self.subTest(path=path, text=text):
                self.setUp()
                self.write(path, CLEAN[path] + text)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(said, out)

    def test_a_folder_with_nothing_to_check_fails(self):
        for folder, said in [('web/bindings', 'no binding file to check'), ('src', 'no source file to check')]:
            with self.subTest(folder=folder):
                self.setUp()
                shutil.rmtree(self.root / folder)
                (self.root / folder).mkdir()
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(said, out)


if __name__ == '__main__':
    unittest.main()
