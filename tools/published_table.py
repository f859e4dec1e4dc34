"""What the hand-run generators of the published tables share: finding the
published data in the shared data folder beside the repository, reading its
named "#" notes and its rows, checking numbers, writing float literals, and
the command line (build from the data, or --empty for a table without it;
--output FILE writes elsewhere than the committed header).
"""
import csv
import math
import os
import sys

from qvsingle import f32

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


class DataError(SystemExit):
    pass


def fail(tool, msg):
    raise DataError(f"{tool}: {msg}")


def data_path(env, *parts):
    """The data file: $env, or shared/data/... beside the repository."""
    return os.environ.get(env, os.path.join(ROOT, "..", "shared", "data", *parts))


def read_table(tool, path, header, min_fields=None):
    """Notes ({name: text} of "# name: text" lines, names in lower case) and
    the data rows of a CSV file whose first row must be `header`. A row has
    as many fields as the header or, given min_fields, at least that many;
    a shorter row is filled up with empty fields."""
    path = os.path.normpath(path)
    if not os.path.exists(path):
        fail(tool, f"no data at {path}; nothing is invented (use --empty for a table without it)")
    with open(path, newline="", encoding="utf-8-sig") as fh:
        lines = fh.read().splitlines()
    notes = {}
    for line in lines:
        if line.startswith("#") and ":" in line:
            name, text = line[1:].split(":", 1)
            notes[name.strip().lower()] = text.strip()
    if not notes.get("source"):
        fail(tool, "the data names no publication (a line '# source: ...')")
    rows = list(csv.reader(l for l in lines if l.strip() and not l.startswith("#")))
    if not rows or [h.strip() for h in rows[0]] != header:
        fail(tool, f"header must be {','.join(header)}, not {rows[0] if rows else 'missing'}")
    least = len(header) if min_fields is None else min_fields
    for n, r in enumerate(rows[1:], start=2):
        if not least <= len(r) <= len(header):
            want = len(header) if least == len(header) else f"{least} to {len(header)}"
            fail(tool, f"row {n}: {len(r)} fields, not {want}")
    return notes, [(n, [s.strip() for s in r] + [""] * (len(header) - len(r)))
                   for n, r in enumerate(rows[1:], start=2)]


def number(tool, text, what):
    try:
        v = float(text)
    except ValueError:
        fail(tool, f"{what}: {text!r} is no number")
    if not math.isfinite(v):
        fail(tool, f"{what}: {text!r} is not finite")
    try:
        inside = math.isfinite(f32(v))
    except OverflowError:
        inside = False
    if not inside:
        fail(tool, f"{what}: {text!r} is beyond the range of a 32-bit float")
    return v


def cxx_float(text):
    """A decimal text as a C++ float literal of the same value."""
    s = str(text).strip().lstrip("+")
    if "." not in s and "e" not in s.lower():
        s += ".0"
    assert float(s) == float(text)
    return s + "f"


def run(out, build, empty, usage):
    """Writes `out`, or the file after --output, from build() (the data) or,
    given --empty, from empty()."""
    args = sys.argv[1:]
    if len(args) >= 2 and args[-2] == "--output":
        out, args = args[-1], args[:-2]
    if args == ["--empty"]:
        text = empty()
    elif not args:
        text = build()
    else:
        sys.exit(usage)
    with open(out, "w", newline="\n") as fh:
        fh.write(text)
    print(f"wrote {os.path.normpath(out)}", file=sys.stderr)
