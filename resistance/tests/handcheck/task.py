# A whole task of the resistance program for the built-in series 10 to 15
# and 19, worked in single precision from the rules of the method as
# written: speed grid, residual-resistance row and console lines of the
# series, friction, totals (sea-margin coefficient given by the user, C(17)
# above 0.1), range table, and the records of "ostres.tmp".
import math
import os
import sys

import tables as tb
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32, F, free, sfinex1  # noqa: E402

G = f32(9.81)
KNOT = f32(0.5144444)
THIRD5 = f32(0.33333)   # exponent of psi
THIRD6 = f32(0.333333)  # exponent of the volumetric Froude number and ranges


def read_task(text):
    """C(1..30) and D(1..15) from the records of a task file (first value of
    each non-blank record)."""
    recs = [r.split()[0] for r in text.replace('\r', '').split('\n') if r.strip()]
    C = [0.0] * 44
    for i in range(30):
        C[i + 1] = f32(float(recs[i]))
    return C


class Task:
    def __init__(self, C):
        self.C = C
        self.nsi = int(C[24])
        self.T = [[0.0] * 11 for _ in range(25)]  # T[row][speed], 1-based
        self.console = ''

    # ---- speed grid
    def speeds(self):
        C, T = self.C, self.T
        d = f32(math.sqrt(G * C[3]))
        if self.nsi == 5 or 8 <= self.nsi <= 14:
            d = self.frv_divisor()
        s = f32((C[21] - C[18]) / 8.0)
        for i in range(1, 11):
            T[1][i] = f32(C[18] + (i - 1) * s)
        T[1][8] = C[21]
        T[1][9] = f32((C[22] + C[21]) / 2.0)
        T[1][10] = C[22]
        for i in range(1, 11):
            T[2][i] = f32(T[1][i] * KNOT)
            T[3][i] = f32(T[2][i] * T[2][i])
            T[4][i] = f32(T[2][i] / d)

    def frv_divisor(self):
        return f32(math.sqrt(G * self.C[9] ** THIRD6))

    # ---- shared quantities of the series
    def psi(self):
        return f32(self.C[3] / self.C[9] ** THIRD5)

    def gd(self):
        return f32(self.C[9] * G * self.C[12])

    def cr(self, r, i):
        return f32(r / self.C[12] / self.T[3][i] / self.C[8] * 2000.0)

    def out(self, *items):
        self.console += free(*items, wide=True) + '\r\n'

    @staticmethod
    def node_values(table, x):
        """Node values c0 + c1 x + ... with x's powers stored as floats, the sum
        in double, each node value a float; and the node abscissae."""
        p = [1.0, x]
        for j in range(2, 6):
            p.append(f32(p[-1] * x))
        vals = []
        for f, c in table:
            s = c[0]
            for j in range(1, 6):
                s += c[j] * p[j]
            vals.append(f32(s))
        return vals, [f for f, _ in table]

    # ---- the series
    def relative_length(self, table, label):
        a, f = self.node_values(table, self.psi())
        gd = self.gd()
        for i in range(1, 11):
            r = f32(sfinex1(f, a, self.T[4][i]) * gd)
            self.out(label, f32(r / gd), r, self.T[4][i])
            self.T[10][i] = self.cr(r, i)

    def series12(self):
        C, T = self.C, self.T
        gd = self.gd()
        curves = []
        for m in range(5):
            self.out(tb.S12_LABELS[m])
            curves.append(self.node_values(tb.S12[m], self.psi()))
        lb = f32(C[3] / C[5])
        for i in range(1, 11):
            rr = [f32(sfinex1(f, a, T[4][i]) * gd) for a, f in curves]
            self.out('I,Rr=', i, *rr)
            r = sfinex1(tb.S12_LB, rr, lb)
            self.out('12 - Ro/gD,Ro,FrV=', f32(r / gd), r, T[4][i])
            T[10][i] = self.cr(r, i)

    def single_hull(self, frv):
        b, nodes = self.node_values(tb.S14, frv)
        return f32(sfinex1(nodes, b, self.psi()) * self.gd())

    def frv(self, i):
        return f32(self.T[2][i] / self.frv_divisor())

    def series14(self):
        C, T = self.C, self.T
        for i in range(1, 11):
            frv = self.frv(i)
            T[10][i] = self.cr(self.single_hull(frv), i)
            if C[28] == 2.0:
                k = kint14(f32(C[29] / C[3]), frv)
                T[10][i] = f32(T[10][i] * k + T[10][i] * k)

    def series15(self):
        C, T = self.C, self.T
        gd = self.gd()
        for i in range(1, 11):
            frl = T[4][i]
            T[10][i] = self.cr(self.single_hull(self.frv(i)), i)
            r3 = big = 0.0
            if C[27] == 3.0:
                r3 = kint15b(C[30], frl)
            if not C[27] > 2.0:
                k = 1.0
                if C[27] == 2.0:
                    k = kint15a(f32(C[29] / C[3]), frl)
                T[10][i] = f32(T[10][i] * C[27] * k)
            else:
                big = f32(r3 * gd)
                T[10][i] = self.cr(big, i)
            self.out(C[30], frl, r3, big, T[10][i])

    def series19_nodes(self):
        C = self.C
        a, b, cb, z = f32(C[3] / C[5]), f32(C[5] / C[6]), C[10], f32(C[29] / C[3])
        cr = []
        for fr, p in tb.S19:
            v = f32(math.exp(p[0]))
            for base, e in ((a, p[1]), (b, p[2]), (cb, p[3]), (z, p[4])):
                v = f32(v * f32(base ** e))
            cr.append(v)
        return cr, [fr for fr, _ in tb.S19]

    def series19(self):
        cr, fr = self.series19_nodes()
        for i in range(1, 11):
            self.T[10][i] = f32(sfinex1(fr, cr, self.T[4][i]) * 1000.0)

    def method(self):
        n = self.nsi
        if n == 10:
            self.relative_length(tb.S10, '10 - Ro/gD,Ro,FrV=')
        elif n == 11:
            self.relative_length(tb.S11, '11 - Ro/gD,Ro,FrV=')
        elif n == 12:
            self.series12()
        elif n == 13:
            self.relative_length(tb.S13, '13 - Ro/gD,Ro,FrV=')
        elif n == 14:
            self.series14()
        elif n == 15:
            self.series15()
        elif n == 19:
            self.series19()
        else:
            raise ValueError(n)

    # ---- totals (q = 2), the user's sea-margin coefficient
    def totals(self):
        C, T, n = self.C, self.T, self.nsi
        assert C[17] > f32(0.1)
        a = f32(C[3] / C[13])
        b = f32(C[12] * 0.5 * C[8])
        for i in range(1, 11):
            T[11][i] = f32(T[2][i] * a / 100.0)
            T[12][i] = f32(f32(0.455) / (math.log10(T[11][i]) + 8.0) ** f32(2.58) * 1000.0)
            if n in (11, 12, 19):
                l = math.log10(T[11][i] * 1e8) - 2.0
                T[12][i] = f32(75.0 / (l * l))
            if C[28] == 2.0 and n == 14:
                T[12][i] = f32(T[12][i] * 2.0)
            if C[28] == 2.0 and n == 19:
                T[12][i] = f32(T[12][i] * f32(2.84))
            if C[27] == 2.0 and n == 15:
                T[12][i] = f32(T[12][i] * 2.0)
            if C[27] == 3.0 and n == 15:
                T[12][i] = f32(T[12][i] * 3.0)
            T[13][i], T[14][i], T[15][i] = C[14], C[15], C[16]
            T[16][i] = f32(T[10][i] + T[12][i] + T[13][i] + T[14][i] + T[15][i])
            T[17][i] = f32(T[16][i] * b * T[3][i] / 1e6)
            T[18][i] = f32(T[17][i] / G * 1000.0)
            T[19][i] = f32(T[17][i] * T[2][i])
            T[20][i] = f32(T[19][i] * f32(1.36))
            for r in range(17, 21):
                T[r + 4][i] = f32(T[r][i] * C[17])

    # ---- range table
    LIMITS = {
        10: [(0.293, 0.56), (-0.115, 0.0309), (3.53, 10.09), (2.72, 6.58), (4.6, 9), (1, 1), (1, 1), (1, 2)],
        11: [(0.4, 0.4), (0, 0), (4.62, 8.2), (3, 4), (6, 8), (1, 1), (1, 1), (1, 2)],
        12: [(0.397, 0.397), (-0.064, -0.064), (3.33, 7.5), None, (4.5, 8.5), (1, 1), (1, 1), (1, 2)],
        13: [(0.35, 0.55), (0, 0), (8.454, 18.264), (2, 4), (8, 12.6), (1, 1), (1, 1), (1, 2)],
        14: [(0.3, 0.55), (0, 0), (8, 18), (1, 3), (9, 18), (1, 2), (1, 1), (1, 2)],
        15: [(0.3, 0.55), (0, 0), (8, 18), (1, 3), (9, 18), (1, 3), (1, 1), (1, 2)],
        19: [(0.5, 0.6), (0, 0), (10, 21), (1.5, 2.5), (6.6, 12.6), (1, 2), (1, 1), (1, 2)],
    }

    def ranges(self):
        C = self.C
        R = [[0.0] * 4 for _ in range(9)]
        for p, lim in enumerate(self.LIMITS[self.nsi], 1):
            if lim:
                R[p][1], R[p][2] = f32(lim[0]), f32(lim[1])
        R[1][3] = C[10]
        R[2][3] = f32(C[7] / C[4])
        R[3][3] = f32(C[3] / C[5])
        if self.nsi == 12:
            lbs = [f32(v) for v in (3.3, 4.54, 5.41, 6.25, 7.5)]
            R[4][1] = sfinex1(lbs, [f32(v) for v in (3.19, 1.72, 1.94, 1.93, 2.01)], R[3][3])
            R[4][2] = sfinex1(lbs, [f32(v) for v in (10.29, 6.87, 4.86, 5.8, 4.02)], R[3][3])
        R[4][3] = f32(C[5] / C[6])
        R[5][3] = f32(C[3] / f32(C[9] ** THIRD6))
        R[6][3], R[7][3], R[8][3] = C[27], C[25], C[26]
        return R

    def ostres(self):
        R = self.ranges()
        recs = [F(15, 3, self.C[24])]
        for p in range(1, 9):
            recs.append(' ' + ''.join(F(15, 3, R[p][k]) for k in (1, 2, 3)))
        for r in range(1, 25):
            recs.append(' ' + ''.join(F(15, 3, self.T[r][i]) for i in range(1, 11)))
        return ''.join(x + '\r\n' for x in recs)

    def run(self):
        self.speeds()
        self.method()
        self.totals()
        return self


def kint14(x, f):
    k = [sfinex1(xs, ys, x) for _, xs, ys in tb.K14]
    k = sfinex1([n for n, _, _ in tb.K14], k, f)
    if x > f32(0.15) and k < 1.0:
        k = 1.0
    return k


def kint15a(x, f):
    k = [sfinex1(xs, ys, f) for _, xs, ys in tb.K15A]
    return sfinex1([n for n, _, _ in tb.K15A], k, x)


def kint15b(p, f):
    r = [sfinex1(xs, ys, f) for _, xs, ys in tb.K15B]
    r = sfinex1([n for n, _, _ in tb.K15B], r, p)
    rf = sfinex1(tb.K15B[2][1], tb.K15B_FLOOR, f)
    return rf if rf > r else r
