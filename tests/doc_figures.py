#!/usr/bin/env python3
"""Fails when the README or a document gives the bundled set another number of questions than
data/questions.tsv holds, in any of the ways they say it: "the bundled set holds 1030
questions", "1030 bundled questions", 「同梱の問題は １０３０ 問」, 「同梱の １０３０ 問」, 「付属の…」."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
with open(root / "data" / "questions.tsv", encoding="utf-8") as table:
    held = sum(1 for line in table if line.strip())
# Half-width and full-width digits alike.
N = r"([0-9０-９][0-9０-９,，]*)"
count = re.compile(
    rf"bundled (?:set|questions?) (?:holds|has|of) {N}\s*questions|{N}\s*bundled questions|"
    rf"(?:同梱|付属)の問題は\s*{N}\s*問|(?:同梱|付属)の\s*{N}\s*問", re.IGNORECASE)
said = 0
status = 0
for doc in [root / "README.md", *sorted((root / "docs").glob("*.md"))]:
    for number, line in enumerate(doc.read_text(encoding="utf-8").splitlines(), 1):
        for groups in count.findall(line):
            figure = next(g for g in groups if g)
            value = int(figure.translate(str.maketrans("０１２３４５６７８９", "0123456789", ",，")))
            said += 1
            if value != held:
                print(f"{doc.relative_to(root)}:{number}: says {figure} bundled questions; "
                      f"data/questions.tsv holds {held}", file=sys.stderr)
                status = 1
# The README states the count in both its languages; a check that found neither checks nothing.
if said < 2:
    print("README.md: the count of bundled questions is not found in both languages", file=sys.stderr)
    status = 1
sys.exit(status)
