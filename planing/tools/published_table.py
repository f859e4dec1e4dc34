"""What the hand-run generators of the planing-hull tables share: finding the
published data in the shared data folder beside the repository, reading its
named "#" notes and its rows, checking numbers, writing float literals, and
the command line (build from the data, or --empty for a table without it).
"""
import csv
import math
import os
import sys


class DataError(SystemExit):
    pass


def fail(tool, msg):
    raise DataError(f"{tool}: {msg}")


def data_path(env, tools_dir, *parts):
    """The data file: $env, or shared/data/... beside the repository."""
    return os.environ.get(env, os.path.join(tools_dir, "..", "..", "..", "..", "shared", "data", *parts))


def read_table(tool, path, header):
    """Notes ({name: text} of "# name: text" lines, names in lower case) and
    the data rows of a CSV file whose first row must be `header`."""
    if not os.path.exists(path):
        fail(tool, f"no data at {path}; nothing is invented (use --empty for a table without it)")
    with open(path, newline="") as fh:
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
    for n, r in enumerate(rows[1:], start=2):
        if len(r) != len(header):
            fail(tool, f"row {n}: {len(r)} fields, not {len(header)}")
    return notes, [(n, [s.strip() for s in r]) for n, r in enumerate(rows[1:], start=2)]


def number(tool, text, what):
    try:
        v = float(text)
    except ValueError:
        fail(tool, f"{what}: {text!r} is no number")
    if not math.isfinite(v):
        fail(tool, f"{what}: {text!r} is not finite")
    return v


def cxx_float(text):
    """A decimal text as a C++ float literal of the same value."""
    s = str(text).strip().lstrip("+")
    if "." not in s and "e" not in s.lower():
        s += ".0"
    assert float(s) == float(text)
    return s + "f"


def run(out, build, empty, usage):
    """Writes `out` from build() (the data) or, given --empty, from empty()."""
    if sys.argv[1:] == ["--empty"]:
        text = empty()
    elif not sys.argv[1:]:
        text = build()
    else:
        sys.exit(usage)
    with open(out, "w") as fh:
        fh.write(text)
    print(f"wrote {os.path.normpath(out)}", file=sys.stderr)
