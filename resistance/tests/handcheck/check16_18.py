#!/usr/bin/env python3
# Independent single-precision computation of a task of series 16, 17 or 18,
# from the rules of the methods as written: speed grid, the series' residual
# row, totals with the user's sea-margin coefficient, range table,
# "ostres.tmp" and the console trace lines (code page 866).
#
#   python3 check16_18.py TASK [--synthetic17 | --table17 FILE] [--ostres OUT] [--console OUT] [--show i,j]
#
# The coefficient tables are read from the program's headers (their cells are
# checked against the published tables separately); everything else is
# written out here. Every stored value is rounded to a 32-bit float (f32);
# formulas are evaluated in double precision. Series 17 needs a completed
# table of node polynomials: --synthetic17 builds the tests' synthetic one
# (not the series' data), --table17 reads one, a row a line: variant factor
# node degree c0 .. c5.
import math, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, '..', '..', 'src', 'series')
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools'))
from qvsingle import f32, F, free, sfinex1  # noqa: E402

# ---------------------------------------------------------------------------
# Tables from the headers: every float literal of an initialiser, in order.
def header_arrays(name):
    text = open(os.path.join(SRC, name), encoding='utf-8').read()
    text = re.sub(r'//[^\n]*', '', text)
    arrays = {}
    for m in re.finditer(r'inline constexpr \w+ (\w+)\[[^\]]*\] = \{(.*?)\};', text, re.S):
        arrays[m.group(1)] = m.group(2)
    return arrays

def rows_of(body):
    # top-level rows of an array of structs: each "{...}" at depth 1
    rows, depth, start = [], 0, None
    for i, ch in enumerate(body):
        if ch == '{':
            depth += 1
            if depth == 1: start = i
        elif ch == '}':
            depth -= 1
            if depth == 0: rows.append(body[start + 1:i])
    return rows

def numbers(text):
    return [float(x.rstrip('f')) for x in re.findall(r'-?\d+(?:\.\d*)?(?:[eE]-?\d+)?f?', text)]

t16 = header_arrays('series16_tables.hpp')
PROTO = {v: [[f32(x) for x in numbers(r)] for r in rows_of(t16['kSeries16Prototypes%d' % v])] for v in (1, 2, 3)}
CURVE = {v: [[f32(x) for x in numbers(r)] for r in rows_of(t16['kSeries16Curves%d' % v])] for v in (1, 2, 3)}
CURVE_OF_PROTO2 = [0, 1, 2, 3, 1, 4, 5]  # prototypes 2 and 5 share the second curve

t18 = header_arrays('series18_tables.hpp')
def nodes18(name):
    out = []
    for r in rows_of(t18[name]):
        v = [f32(x) for x in numbers(r)]
        out.append((v[0], v[1:]))
    return out
M18 = {1: [nodes18('kSeries18Method1R%d' % j) for j in (1, 2, 3)],
       2: [nodes18('kSeries18Method2R%d' % j) for j in (1, 2, 3)]}

t17 = header_arrays('series17_tables.hpp')
def table17_rows():
    # variant, factor, node, degree, supplied, c0 .. c5
    out = []
    for r in rows_of(t17['kSeries17']):
        head, _, coefs = r.partition('{')
        t = [x.strip() for x in head.split(',') if x.strip()]
        c = [f32(x) for x in numbers(coefs)]
        out.append([int(t[0]), int(t[1]), int(t[2]), int(t[3]), t[4] == 'kGiven'] + c + [0.0] * (6 - len(c)))
    return out

def synthetic17():
    # The test-only completed table: the rows every build carries (node 1 of
    # every factor, node 11 of R3 of variant 1) and, in place of the others,
    # the factor's node-1 polynomial times 1 + 0.03 (n - 1), plus
    # 0.001 x^degree where its degree is above node 1's.
    rows = table17_rows()
    first = {(r[0], r[1]): r for r in rows if r[2] == 1}
    out = []
    for r in rows:
        if r[2] == 1 or r[:3] == [1, 3, 11]:
            out.append(r[:4] + r[5:]); continue
        f = first[(r[0], r[1])]
        s = f32(1.0 + f32(0.03) * (r[2] - 1))
        c = [f32(x * s) for x in f[5:]]
        if r[3] > f[3]: c[r[3]] = f32(0.001)
        out.append(r[:4] + c)
    return out
GRID17 = {g: [f32(x) for x in numbers(t17['kSeries17Grid' + g])] for g in 'ABC'}
BASE17 = {1: [f32(x) for x in numbers(t17['kSeries17Base1'])], 2: [f32(x) for x in numbers(t17['kSeries17Base2'])]}

def poly(c, x):  # c[0] + c[1] x + ..., double precision, stored
    s = 0.0
    for cj in reversed(c): s = s * x + cj
    return f32(s)

# ---------------------------------------------------------------------------
# The console lines, free-format records of the wide kind.
console = []
def line(*items):
    console.append(free(*items, wide=True))

# ---------------------------------------------------------------------------
def whole(x): return int(math.trunc(x))

def run(task, table17=None, show=()):
    vals = [float(l.split()[0]) for l in open(task) if l.strip()]
    C = [0.0] + [f32(v) for v in vals[:30]] + [0.0] * 13
    C24, nsi = C[24], whole(C[24])
    T = [[0.0] * 11 for _ in range(25)]  # T[r][i], 1-based
    # speed grid (length Froude number for series 16 to 18)
    d = f32(math.sqrt(f32(9.81) * C[3]))
    s = f32((C[21] - C[18]) / 8.0)
    for i in range(1, 11): T[1][i] = f32(C[18] + (i - 1) * s)
    T[1][8] = C[21]; T[1][9] = f32((C[22] + C[21]) / 2.0); T[1][10] = C[22]
    for i in range(1, 11):
        T[2][i] = f32(T[1][i] * f32(0.5144444))
        T[3][i] = f32(T[2][i] * T[2][i])
        T[4][i] = f32(T[2][i] / d)
    v = whole(C[25] + 0.5)
    if nsi == 16: series16(C, T, v, show)
    elif nsi == 17: series17(C, T, v, table17)
    elif nsi == 18: series18(C, T, v)
    totals(C, T)
    return C, T, ranges(C, v)

def series16(C, T, v, show):
    k = whole(C[26] + 0.5)
    if v not in (1, 2, 3): return
    protos = PROTO[v]
    row = min(max(k, 1), len(protos)) - 1
    p = protos[row] + [0.0]
    curve = CURVE[v][CURVE_OF_PROTO2[row] if v == 2 else row]
    fLB = lambda x: f32(f32(0.0276) * x * x - f32(0.000617) * x * x * x - f32(0.422) * x + f32(2.831))
    fTB = lambda x: f32(2.0 * x + f32(0.634))
    fZ = lambda x: f32(f32(6.49) * x * x - f32(5.74) * x + f32(2.25))
    fCb1 = lambda x: f32(f32(31.75) * x * x - f32(45.04) * x + f32(16.43))
    fCb2 = lambda x: f32(f32(7.133) * x * x - f32(2.328) * x - f32(0.164))
    cb, lb, tb, z = C[10], f32(C[3] / C[5]), f32(C[6] / C[5]), f32(C[29] / C[3])
    r1 = f32(fLB(lb) / fLB(p[0]))
    r2 = f32(fTB(tb) / fTB(p[1]))
    r3 = f32(fZ(z) / fZ(p[3])) if v == 1 else 1.0
    r4 = f32(fCb1(cb) / fCb1(p[2])) if v == 1 else f32(fCb2(cb) / fCb2(p[2]))
    def r0(f):
        s = 0.0
        for c in curve: s = s * f + c
        return f32(s)
    for i in range(1, 11):
        if v == 3:
            fnv = f32(T[2][i] / f32(math.sqrt(f32(9.81) * C[9] ** f32(0.333333))))
            R0 = r0(fnv)
            T[10][i] = f32(R0 * r1 * r2 * r4)
        else:
            f = T[4][i]
            R0 = r0(f)
            X = f32(R0 * r1 * r2 * r3 * r4) if v == 1 else f32(R0 * r1 * r2 * r4)
            T[10][i] = f32(C[9] ** f32(0.6666) * X / C[8])
            if v == 1:
                line(*p[:4], f, R0)
                line(r1, r2, r3, r4, T[10][i], C[8], C[9])
        if i in show: print('speed', i, 'R0', repr(R0), 'r', r1, r2, r3, r4, 'row10', repr(T[10][i]))

def two_passes(T, header, factors_ship, factors_ref, combine_ref, label_ref, between):
    # factors_*: list of (label, x, node values, grid)
    out = {}
    for factors, how, lab in ((factors_ship, 'prod', 'Rr='), (factors_ref, combine_ref, label_ref)):
        res = []
        for i in range(1, 11):
            fr = T[4][i]
            line(header, fr)
            R = []
            for label, x, a, g in factors:
                r = sfinex1(g, a, fr)
                line(label, x, r)
                R.append(r)
            if how == 'prod':
                c = 1.0
                for r in R: c *= r
            else:
                c = sum(R) / len(R)
            res.append(f32(c))
            line(lab, res[-1])
        out[lab] = res
        if lab == 'Rr=': line(between)
    return out['Rr='], out[label_ref]

def series18(C, T, v):
    psi = f32(C[3] / C[9] ** f32(0.33333))
    lb, bt = f32(C[4] / C[5]), f32(C[5] / C[6])
    if v == 1:
        labels, ship, proto, header = ['Psi, R1 =', 'Cp,  R2 =', 'B/T,R3  ='], [psi, C[11], bt], [6.5, f32(0.578), 2.5], 'по Гирсу  FrL='
    else:
        labels, ship, proto, header = ['L/B, R1 =', 'B_T, R2 =', 'Cp  ,R3 ='], [lb, bt, C[10]], [4.0, 2.5, f32(0.56)], 'по Дубровину  FrL='
    def factors(xs):
        return [(labels[j], xs[j], [poly(c, xs[j]) for _, c in M18[v][j]], [fr for fr, _ in M18[v][j]]) for j in range(3)]
    rr, rrp = two_passes(T, header, factors(ship), factors(proto), 'prod', 'Rrp=', 'для прототипа')
    for i in range(1, 11): T[10][i] = f32(rr[i - 1] / rrp[i - 1])

def series17(C, T, v, table):
    ship = [f32(C[4] / C[5]), f32(C[5] / C[6]), C[11], f32(C[10] / C[11]), f32(C[7] / C[4])]
    if v == 1:
        labels, grids, header = ['L_B,R1 =', 'B_T,R2 =', 'Cp,R3  =', 'Beta,R4=', 'Xc/L,R5='], 'AAAAA', 'MPT   FrL='
    else:
        labels, grids, header = ['L/B, R1 =', 'B_T, R2 =', 'Cp  ,R3 =', 'Beta,R4 =', 'Xc/L,R5 ='], 'BCBBB', 'CPT   FrL='
    rows = [r for r in table if r[0] == v]
    def factors(xs):
        out = []
        for j in range(5):
            cs = [r[4:] for r in rows if r[1] == j + 1]
            out.append((labels[j], xs[j], [poly(c, xs[j]) for c in cs], GRID17[grids[j]]))
        return out
    rr, rpr = two_passes(T, header, factors(ship), factors(BASE17[v]), 'mean', 'Rpr=', 'для базовой модели')
    for i in range(1, 11):
        q = rpr[i - 1] * rpr[i - 1]
        T[10][i] = f32(rr[i - 1] / (q * q))

def totals(C, T):
    q = 2
    a = f32(C[3] / C[13]); b = f32(C[12] * 0.5 * C[8])
    for i in range(1, 11):
        T[9 + q][i] = f32(T[2][i] * a / 100.0)
        T[10 + q][i] = f32(f32(0.455) / (math.log10(T[9 + q][i]) + 8.0) ** f32(2.58) * 1000.0)
        T[11 + q][i], T[12 + q][i], T[13 + q][i] = C[14], C[15], C[16]
        T[14 + q][i] = f32(T[8 + q][i] + T[10 + q][i] + T[11 + q][i] + T[12 + q][i] + T[13 + q][i])
        T[15 + q][i] = f32(T[14 + q][i] * b * T[3][i] / 1e6)
        T[16 + q][i] = f32(T[15 + q][i] / f32(9.81) * 1000.0)
        T[17 + q][i] = f32(T[15 + q][i] * T[2][i])
        T[18 + q][i] = f32(T[17 + q][i] * f32(1.36))
        ke = C[17]  # the fixtures give the user's sea-margin coefficient (> 0.1)
        assert ke > f32(0.1)
        for r in range(15, 19): T[r + 4 + q][i] = f32(T[r + q][i] * ke)

def ranges(C, v):
    R = [[0.0] * 3 for _ in range(9)]
    ns = whole(C[24] + 0.5)
    R[1][2], R[6][2], R[7][2], R[8][2] = C[10], C[27], C[25], C[26]
    lim = {16: [(0.465, 0.87), (0, 0), (4.04, 8.5), (2.5, 7.41), (0, 0), (1, 2), (1, 3), (1, 7)],
           (17, 2): [(0.55, 0.7), (-0.03, 0.01), (3.5, 5), (2.3, 3.2), (0.65, 0.92), (1, 2), (1, 3), (1, 1)],
           (17, 1): [(0.5, 0.72), (-0.05, -0.01), (2.5, 3.5), (2.6, 4), (0.75, 0.92), (1, 2), (1, 3), (1, 1)],
           (18, 1): [(0.5, 0.8), (0, 0), (0, 0), (2, 14), (5, 11), (1, 2), (1, 2), (1, 1)],
           (18, 2): [(0.45, 0.55), (0, 0), (3.5, 5.5), (2, 3.5), (0, 0), (1, 2), (1, 2), (1, 1)]}
    key = ns if ns == 16 else (ns, v)
    for p, (lo, hi) in enumerate(lim[key], 1):
        R[p][0], R[p][1] = f32(lo), f32(hi)
    if ns == 16:
        R[3][2], R[4][2] = f32(C[3] / C[5]), f32(C[5] / C[6])
    elif ns == 17:
        R[1][2] = C[11]
        R[2][2], R[3][2], R[4][2], R[5][2] = f32(C[7] / C[4]), f32(C[4] / C[5]), f32(C[5] / C[6]), f32(C[10] / C[11])
    elif v == 1:
        R[1][2] = C[11]
        R[4][2], R[5][2] = f32(C[5] / C[6]), f32(C[3] / C[9] ** f32(0.333333))
    else:
        R[3][2], R[4][2] = f32(C[4] / C[5]), f32(C[5] / C[6])
    return R

def ostres(C, T, R):
    out = [F(15, 3, C[24])]
    for p in range(1, 9): out.append(' ' + ''.join(F(15, 3, R[p][k]) for k in range(3)))
    for r in range(1, 25): out.append(' ' + ''.join(F(15, 3, T[r][i]) for i in range(1, 11)))
    return ''.join(l + '\r\n' for l in out)

if __name__ == '__main__':
    args = sys.argv[1:]
    task = args[0]
    opt = dict(zip([a for a in args[1:] if a != '--synthetic17'][0::2], [a for a in args[1:] if a != '--synthetic17'][1::2]))
    table = synthetic17() if '--synthetic17' in args else None
    if '--table17' in opt:
        table = []
        for l in open(opt['--table17']):
            if l.strip() and not l.startswith('#'):
                t = l.split()
                table.append([int(t[0]), int(t[1]), int(t[2]), int(t[3])] + [f32(float(x)) for x in t[4:]])
    show = [int(x) for x in opt.get('--show', '').split(',') if x]
    C, T, R = run(task, table, show)
    res = ostres(C, T, R)
    if '--ostres' in opt:
        open(opt['--ostres'], 'wb').write(res.encode('ascii'))
    else:
        sys.stdout.write(res)
    if '--console' in opt:
        open(opt['--console'], 'wb').write(''.join(l + '\r\n' for l in console).encode('cp866'))
    for i in show:
        print('speed', i, 'Fr', repr(T[4][i]), 'row10', repr(T[10][i]))
