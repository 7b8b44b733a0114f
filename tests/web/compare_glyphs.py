"""Compares two outputs of glyph-pictures: the same characters, sizes and advances, and every
pixel within one level. Prints the first characters that differ.
  compare_glyphs.py EXPECTED ACTUAL"""
import sys


def glyphs(path):
    with open(path, encoding="ascii") as f:
        return [line.split() for line in f]


def main(expected_path, actual_path):
    expected, actual = glyphs(expected_path), glyphs(actual_path)
    if len(expected) != len(actual):
        print("%d glyphs expected, %d drawn" % (len(expected), len(actual)))
        return 1
    differing = []
    for want, got in zip(expected, actual):
        if want[:3] != got[:3]:
            differing.append("%s at %s points: advance %s, not %s" % (got[0], got[1], got[2], want[2]))
            continue
        a, b = bytes.fromhex(want[3]), bytes.fromhex(got[3])
        off = sum(1 for x, y in zip(a, b) if abs(x - y) > 1)
        if off:
            differing.append("%s at %s points: %d pixels differ by more than one level" % (got[0], got[1], off))
    for line in differing[:20]:
        print(line)
    print("%d of %d glyphs differ" % (len(differing), len(expected)))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
