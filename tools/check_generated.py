#!/usr/bin/env python3
"""Checks that a committed table header is what its generator writes, so that
no hand edit has crept in: the generator's table without data (--empty) or,
for a header built from the published data, its table from that data.

    python3 tools/check_generated.py GENERATOR HEADER
    python3 tools/check_generated.py --data DATA GENERATOR HEADER

With --data the generator builds the header from the copy of its published
data kept in the repository, and the header must be exactly that.

Exit status 0 when the header is the generator's; 77 (skipped) when it was
built from data not at hand here; 1 otherwise, with the difference.
"""
import difflib
import os
import subprocess
import sys
import tempfile

SKIPPED = 77


def generate(generator, name, *args):
    """The generator's output (None when it fails) and its standard error."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, name)
        run = subprocess.run([sys.executable, generator, *args, "--output", out],
                             stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            return None, run.stderr
        with open(out, "rb") as fh:
            return fh.read(), run.stderr


def differ(kept, made, committed, how):
    diff = difflib.unified_diff(kept.decode(errors="replace").splitlines(True),
                                made.decode(errors="replace").splitlines(True), committed, how)
    sys.stdout.writelines(diff)
    sys.exit(f"{committed} differs from what {how} writes")


def main():
    args = sys.argv[1:]
    data = None
    if len(args) == 4 and args[0] == "--data":
        data, args = args[1], args[2:]
    if len(args) != 2:
        sys.exit(__doc__)
    generator, committed = args
    name = os.path.basename(committed)
    with open(committed, "rb") as fh:
        kept = fh.read()
    if data is not None:
        made, err = generate(generator, name, "--data", data)
        if made is None:
            sys.exit(f"{generator} --data {data} failed:\n{err}")
        if kept != made:
            differ(kept, made, committed, f"{generator} --data {data}")
        print(f"{committed}: as {os.path.basename(generator)} writes it from {data}")
        return
    empty, err = generate(generator, name, "--empty")
    if empty is None:
        sys.exit(f"{generator} --empty failed:\n{err}")
    if kept == empty:
        print(f"{committed}: as {os.path.basename(generator)} --empty writes it")
        return
    full, err = generate(generator, name)
    if full is None:
        if b"\n// Source: " in kept and ": no data at " in err:
            print(f"{committed} was generated from published data not at hand here: not checked")
            sys.exit(SKIPPED)
        if ": no data at " not in err:
            sys.stdout.write(err)
        differ(kept, empty, committed, f"{generator} --empty")
    if kept != full:
        differ(kept, full, committed, generator)
    print(f"{committed}: as {os.path.basename(generator)} writes it from the data")


if __name__ == "__main__":
    main()
