#!/usr/bin/env python3
"""Cases of tools/check_doc_links.py on small document trees: the links it
must accept, the ones it must report, and the code it must not read."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
import check_doc_links  # noqa: E402

GUIDE = '''# Guide

## Data from a spreadsheet

## 計算の過程を表示（working）

## Files

## Files

## `tovari FILE` and drops

## Benchmarks, sanitizers and fuzzing

## [Linked](pic.png) heading

    ## Not a heading: indented code
'''


class DocLinkCase(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, 'docs', 'reference'))
        self.write('docs/guide.md', GUIDE)
        self.write('docs/pic.png', 'not a picture, only a file')

    def write(self, path, text):
        with open(os.path.join(self.root, path), 'w', encoding='utf-8') as f:
            f.write(text)

    def broken(self, readme, guide_extra=''):
        self.write('README.md', '# Readme heading\n\n' + readme + '\n')
        self.write('docs/guide.md', GUIDE + guide_extra)
        return [(os.path.relpath(doc, self.root), line, target, reason)
                for doc, line, target, reason in check_doc_links.broken_links(self.root)]

    def test_links_that_resolve_pass(self):
        for link in ['[g](docs/guide.md)',
                     '![p](docs/pic.png)',
                     '[r](docs/reference/)',
                     '[a](docs/guide.md#data-from-a-spreadsheet)',
                     '[j](docs/guide.md#計算の過程を表示working)',
                     '[j](docs/guide.md#%E8%A8%88%E7%AE%97%E3%81%AE%E9%81%8E%E7%A8%8B%E3%82%92%E8%A1%A8%E7%A4%BAworking)',
                     '[second of two](docs/guide.md#files-1)',
                     '[code](docs/guide.md#tovari-file-and-drops)',
                     '[commas](docs/guide.md#benchmarks-sanitizers-and-fuzzing)',
                     '[linked](docs/guide.md#linked-heading)',
                     '[titled](docs/guide.md "the guide")',
                     '[angle](<docs/guide.md>)',
                     '[self](#readme-heading)',
                     '[web](https://example.org/nowhere.md#none)',
                     '[mail](mailto:nobody@example.org)']:
            with self.subTest(link=link):
                self.assertEqual(self.broken('See ' + link + '.'), [])

    def test_links_that_do_not_resolve_are_reported(self):
        for link, reason in [('[g](docs/gide.md)', 'no such file'),
                             ('![p](docs/picture.png)', 'no such file'),
                             ('[r](docs/references/)', 'no such file'),
                             ('[a](docs/guide.md#data-from-spreadsheet)', 'no such heading'),
                             ('[a](docs/guide.md#Data-from-a-spreadsheet)', 'no such heading'),
                             ('[third of two](docs/guide.md#files-2)', 'no such heading'),
                             ('[indented](docs/guide.md#not-a-heading-indented-code)', 'no such heading'),
                             ('[self](#nothing-here)', 'no such heading'),
                             ('[p](docs/pic.png#top)', 'an anchor into a file that is no document')]:
            with self.subTest(link=link):
                target = link[link.index('(') + 1:-1]
                self.assertEqual(self.broken('Text first.\n\nSee ' + link + '.'),
                                 [('README.md', 5, target, reason)])

    def test_a_link_is_read_from_its_own_document_folder(self):
        self.assertEqual(self.broken('', '\n[here](pic.png) [root](docs/pic.png) [up](../README.md)\n'),
                         [('docs/guide.md', 19, 'docs/pic.png', 'no such file')])

    def test_links_inside_code_are_not_read(self):
        readme = '\n'.join(['```',
                            '[fenced](missing-one.md)',
                            '```',
                            '',
                            '    [indented](missing-two.md)',
                            '',
                            'Text with `[span](missing-three.md)` in it, and [real](missing-four.md).'])
        self.assertEqual(self.broken(readme),
                         [('README.md', 9, 'missing-four.md', 'no such file')])

    def test_a_list_item_continued_by_an_indented_line_is_read(self):
        readme = '- an item\n    continued with [a link](missing.md)'
        self.assertEqual(self.broken(readme), [('README.md', 4, 'missing.md', 'no such file')])

    def test_the_command_fails_on_a_broken_link_and_names_it(self):
        self.write('README.md', '# R\n\n[ok](docs/guide.md) [bad](docs/nothing.md)\n')
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            self.assertEqual(check_doc_links.main(['check_doc_links.py', self.root]), 1)
        self.assertEqual(out.getvalue(), 'README.md:3: docs/nothing.md: no such file\n')
        self.write('README.md', '# R\n\n[ok](docs/guide.md)\n')
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(check_doc_links.main(['check_doc_links.py', self.root]), 0)

    def test_a_root_without_readme_is_an_error(self):
        with contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(check_doc_links.main(['check_doc_links.py', os.path.join(self.root, 'docs')]), 2)


if __name__ == '__main__':
    unittest.main(verbosity=2)
