#!/usr/bin/env python3
"""Checks the relative links and pictures of the project's documents.

    check_doc_links.py ROOT

Reads ROOT/README.md and every .md file under ROOT/docs, finds each link
[text](target) and picture ![alt](target) outside code, and fails when the
target file or folder does not exist, or when the part after '#' names no
heading of the target document. Anchors are made from headings as GitHub
makes them, so a link that works here works on the repository's pages.
Links with a scheme (https:, mailto:) are not followed: this check needs no
network."""

import os
import re
import sys
import urllib.parse

LINK = re.compile(r'!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*(<[^>]*>|[^()\s]+(?:\([^()\s]*\)[^()\s]*)*)(?:\s+"[^"]*")?\s*\)')
SCHEME = re.compile(r'^[A-Za-z][A-Za-z0-9+.-]*:')
HEADING = re.compile(r'^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$')
FENCE = re.compile(r'^ {0,3}(```|~~~)')
CODE_SPAN = re.compile(r'(`+)(.+?)\1')
INLINE_LINK = re.compile(r'!?\[([^\]]*)\]\([^)]*\)')


def prose_lines(text):
    """The lines outside fenced and indented code blocks, with their numbers."""
    in_fence = None
    previous_blank = True
    for number, line in enumerate(text.split('\n'), start=1):
        fence = FENCE.match(line)
        if in_fence:
            if fence and fence.group(1) == in_fence:
                in_fence = None
            continue
        if fence:
            in_fence = fence.group(1)
            continue
        # An indented line after a blank line starts a code block; inside a
        # list an indented line continues the item, which follows no blank.
        if line.startswith('    ') and previous_blank:
            continue
        previous_blank = line.strip() == ''
        yield number, line


def slug(heading):
    """The anchor GitHub gives a heading: lower case, inline markup and
    punctuation dropped, each blank a hyphen."""
    text = INLINE_LINK.sub(r'\1', heading)
    text = CODE_SPAN.sub(r'\2', text)
    text = text.lower()
    text = ''.join(c for c in text if c.isalnum() or c in '-_ ')
    return text.replace(' ', '-')


def anchors_of(path, cache):
    if path not in cache:
        found = set()
        seen = {}
        with open(path, encoding='utf-8') as f:
            for _, line in prose_lines(f.read()):
                match = HEADING.match(line)
                if not match:
                    continue
                base = slug(match.group(2))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else f'{base}-{count}')
        cache[path] = found
    return cache[path]


def documents(root):
    readme = os.path.join(root, 'README.md')
    if os.path.isfile(readme):
        yield readme
    for folder, dirs, files in os.walk(os.path.join(root, 'docs')):
        dirs.sort()
        for name in sorted(files):
            if name.endswith('.md'):
                yield os.path.join(folder, name)


def broken_links(root):
    """Each broken link as (document, line number, target, reason)."""
    cache = {}
    for document in documents(root):
        with open(document, encoding='utf-8') as f:
            text = f.read()
        for number, line in prose_lines(text):
            for match in LINK.finditer(CODE_SPAN.sub('', line)):
                target = match.group(1).strip('<>')
                if SCHEME.match(target):
                    continue
                path_part, _, anchor = target.partition('#')
                path_part = urllib.parse.unquote(path_part)
                if path_part:
                    resolved = os.path.normpath(os.path.join(os.path.dirname(document), path_part))
                else:
                    resolved = document
                if not os.path.exists(resolved):
                    yield document, number, target, 'no such file'
                    continue
                if not anchor:
                    continue
                if not resolved.endswith('.md') or not os.path.isfile(resolved):
                    yield document, number, target, 'an anchor into a file that is no document'
                elif urllib.parse.unquote(anchor) not in anchors_of(resolved, cache):
                    yield document, number, target, 'no such heading'


def main(argv):
    if len(argv) != 2:
        print('usage: check_doc_links.py ROOT', file=sys.stderr)
        return 2
    root = argv[1]
    if not os.path.isfile(os.path.join(root, 'README.md')):
        print(f'check_doc_links.py: no README.md in {root}', file=sys.stderr)
        return 2
    failures = list(broken_links(root))
    for document, number, target, reason in failures:
        print(f'{os.path.relpath(document, root)}:{number}: {target}: {reason}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
