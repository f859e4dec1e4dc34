"""The hand checks against the golden files, as ctest runs them
(handcheck.<program>): each program's tests/handcheck/golden.py runs its
independent scripts and compares what they give with the golden files the
program's tests hold.

Line ends are not compared: a golden file holds the program's CR LF, a
script prints LF, and a line is the same with either. Everything else is:
every byte of every line, and the number of lines. Console files are
compared as text, each side decoded from its own encoding (the program's
code page 866, a script's UTF-8 where it prints).
"""
import difflib
import os
import subprocess
import sys


def lines(data, encoding):
    text = data.decode(encoding) if isinstance(data, bytes) else data
    return text.replace('\r\n', '\n').split('\n')


class Check:
    def __init__(self):
        self.failures = 0

    def compare(self, label, have, golden, have_encoding='utf-8', golden_encoding='utf-8'):
        """`have` (bytes or text) against the golden file `golden` (a path)."""
        with open(golden, 'rb') as f:
            self.compare_text(label, have, f.read().decode(golden_encoding), os.path.basename(golden), have_encoding)

    def compare_text(self, label, have, want, source, have_encoding='utf-8'):
        """`have` (bytes or text) against the text `want`, taken from `source`."""
        want = lines(want, None)
        got = lines(have, have_encoding)
        if got == want:
            print('same     %s (%d lines)' % (label, len(want) - (want[-1] == '')))
            return
        self.failures += 1
        print('DIFFERS  %s' % label)
        for line in difflib.unified_diff(want, got, source, 'hand check', lineterm='', n=1):
            print('  ' + line)

    def script(self, label, command, cwd=None):
        """Runs a script that compares by itself (status 0 when it agrees),
        its output shown."""
        print('-- %s' % label, flush=True)
        status = subprocess.run([sys.executable] + [str(a) for a in command], cwd=cwd).returncode
        if status != 0:
            self.failures += 1
            print('DIFFERS  %s (status %d)' % (label, status))

    def done(self):
        """Exits: 0 when every comparison held, 1 otherwise."""
        sys.exit(1 if self.failures else 0)


def outputs(*commands, cwd=None):
    """Runs the scripts (each a list: the script's path, then its arguments)
    side by side with this Python, and returns their standard outputs as
    bytes, in the order given. What they trace on standard error is shown
    only when a script fails, which ends the check."""
    procs = [subprocess.Popen([sys.executable] + [str(a) for a in c], cwd=cwd, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE) for c in commands]
    out = []
    for c, p in zip(commands, procs):
        data, trace = p.communicate()
        if p.returncode != 0:
            sys.stderr.buffer.write(trace)
            sys.exit('%s ended with status %d' % (' '.join(str(a) for a in c), p.returncode))
        out.append(data)
    return out


def result_and_console(check, script, data, cases):
    """The check of a program whose script takes an input record FILE and
    prints its result file, or with --con its console from the echo on: for
    each case, data/<case>.dat against data/<case>.res and data/<case>.con
    (code page 866)."""
    runs = outputs(*[[script, os.path.join(data, c + '.dat')] + extra for c in cases for extra in ([], ['--con'])])
    for k, c in enumerate(cases):
        check.compare(c + '.res', runs[2 * k], os.path.join(data, c + '.res'))
        check.compare(c + '.con', runs[2 * k + 1], os.path.join(data, c + '.con'), 'utf-8', 'cp866')
