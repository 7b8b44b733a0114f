#!/usr/bin/python3
"""Checks that the browser's cut-down font draws every character the game shows: those of the
bundled questions and of the string literals in the game's screens.

  font_coverage.py FONT QUESTIONS.tsv SOURCE_FOLDER...
"""
import pathlib
import re
import sys

from fontTools.ttLib import TTFont

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def main():
    font, questions, *folders = sys.argv[1:]
    cmap = TTFont(font).getBestCmap()
    needed = {}
    for line in pathlib.Path(questions).read_text(encoding="utf-8").splitlines():
        for c in line.replace("\t", ""):
            needed.setdefault(c, questions)
    for folder in folders:
        for source in sorted(pathlib.Path(folder).rglob("*")):
            if source.suffix in (".cpp", ".h"):
                for literal in LITERAL.findall(source.read_text(encoding="utf-8")):
                    for c in literal:
                        if ord(c) >= 0x80:
                            needed.setdefault(c, str(source))
    missing = sorted((c, where) for c, where in needed.items() if ord(c) not in cmap)
    for c, where in missing:
        print("U+%04X %s (%s) is not in the font" % (ord(c), c, where))
    print("%d characters checked, %d missing" % (len(needed), len(missing)))
    return 1 if missing else 0


sys.exit(main())
