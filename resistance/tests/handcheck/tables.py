# The coefficient tables as the program's headers hold them (each cell was
# checked against the published tables separately), read from ../../src/series.
import os
import re
import sys

# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32  # noqa: E402

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src', 'series')
_NUM = re.compile(r'-?\d+\.\d*(?:[eE][-+]?\d+)?f|-?\d+\.\d*f')


def _array(header, name):
    text = open(os.path.join(SRC, header), encoding='utf-8').read()
    start = text.index(name + '[')
    body = text[text.index('{', start):text.index('};', start)]
    body = re.sub(r'//[^\n]*', '', body)
    return body


def _rows(body):
    """Rows of numbers: each innermost {...} of a PsiNode-like table."""
    return [[f32(float(v[:-1])) for v in _NUM.findall(r)] for r in re.findall(r'\{([^{}]*)\}', body)]


def psi_table(header, name):
    """[(F, [c0..c5])]"""
    out = []
    for r in _rows(_array(header, name)):
        out.append((r[0], (r[1:] + [0.0] * 6)[:6]))
    return out


def power_law():
    return [(r[0], r[1:6]) for r in _rows(_array('series19_tables.hpp', 'kSeries19'))]


def factor_curves(name):
    body = _array('hull_interaction_tables.hpp', name)
    curves = []
    for m in re.finditer(r'\{(-?[\d.]+)f,\s*(\d+),\s*\{([^}]*)\},\s*\{([^}]*)\}\}', body):
        xs = [f32(float(v[:-1])) for v in _NUM.findall(m.group(3))]
        ys = [f32(float(v[:-1])) for v in _NUM.findall(m.group(4))]
        n = int(m.group(2))
        assert len(xs) == len(ys) == n
        curves.append((f32(float(m.group(1))), xs, ys))
    return curves


def floor_curve():
    return [f32(float(v[:-1])) for v in _NUM.findall(_array('hull_interaction_tables.hpp', 'kKint15BFloor'))]


S10 = psi_table('series10_tables.hpp', 'kSeries10')
S11 = psi_table('series11_tables.hpp', 'kSeries11')
S13 = psi_table('series13_tables.hpp', 'kSeries13')
S12 = [psi_table('series12_tables.hpp', n) for n in
       ('kSeries12LB33', 'kSeries12LB454', 'kSeries12LB541', 'kSeries12LB625', 'kSeries12LB75')]
S12_LB = [f32(v) for v in (3.3, 4.54, 5.41, 6.25, 7.5)]
S12_LABELS = ['L/B=3,3', 'L/B=4.54', 'L/B=5.41', 'L/B=6.25', 'L/B=7.5']
S14 = psi_table('series14_15_tables.hpp', 'kSeries14And15')
S19 = power_law()
K14 = factor_curves('kKint14')
K15A = factor_curves('kKint15A')
K15B = factor_curves('kKint15B')
K15B_FLOOR = floor_curve()

assert [len(t) for t in (S10, S11, S13, S14, S19)] == [20, 9, 12, 10, 12]
assert [len(c) for c in S12] == [17] * 5
assert [len(K14), len(K15A), len(K15B), len(K15B_FLOOR)] == [8, 4, 3, 18]
