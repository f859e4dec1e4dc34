# Independent single-precision computation of "out.txt" of the sea-margin
# program for the tasks of the end-to-end tests, from the formulas of the
# method as written (roughness, waves, wind, shallow water), with this
# program's build: C taken as given, the roughness allowance added unscaled,
# the wind term without factor 1000, knots turned back into m/s with 0.51444
# in the wind term and 0.514444 in the shallow-water term.
#
#   python3 ke.py          the expected record of every case
#   python3 ke.py -v       with the four terms of each case
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(here, '../../../../tools'))
sys.path.insert(0, os.path.join(here, '../../../ishercof/tests/handcheck'))
from qvsingle import f32, G, sfinex1  # noqa: E402
import isherwood_lists as ish  # noqa: E402


F = lambda v: [f32(x) for x in v]  # noqa: E731
WAVE_L = F([50, 100, 150, 200, 250])
WAVE_HW = F([0.5, 1, 1.5, 2])
WAVE = [F(r) for r in ([0.215, 0.489, 0.761, 0.984], [0.1, 0.269, 0.446, 0.628],
                       [0.046, 0.141, 0.246, 0.369], [0.015, 0.085, 0.146, 0.225],
                       [0, 0.048, 0.1, 0.175])]
CB_X, CB_Y = F([0.5, 0.6, 0.7, 0.8]), F([0.8, 0.862, 1.0, 1.254])
HEAD_X = F([10 * i for i in range(19)])
HEAD_Y = F([1.0, 1.025, 1.031, 0.994, 0.943, 0.869, 0.788, 0.705, 0.608, 0.508, 0.425,
            0.354, 0.298, 0.246, 0.195, 0.154, 0.123, 0.092, 0.061])
PROF_X = F([2 * i for i in range(14)])
PROF_Y = F([0, 0.692, 0.777, 0.828, 0.864, 0.892, 0.918, 0.939, 0.954, 0.971, 0.985,
            0.992, 1.0, 1.0])
ANG = F(ish.ANGLES)
ACOL = [F([row[j] for row in ish.A]) for j in range(7)]


def ke(X, wind_knot=0.51444):
    x = lambda i: f32(X.get(i, 0.0))  # noqa: E731
    L, B, Sw, Cb = x(2), x(3), x(7), x(9)
    rho = f32(x(17) * 1000.0)
    t, k, hw, beta = x(31), x(22), x(32), x(33)
    W, psi, z1, rhoa, z2, h, typ = x(34), x(35), x(36), x(37), x(38), x(39), x(41)
    Tm = f32((x(4) + x(5)) / 2)
    A = f32(x(12) * B * Tm)
    C = x(29)
    S1 = f32(x(30) / f32(0.514444))
    # roughness and fouling
    kk = f32(k * ((((f32(0.00010874793) * t - f32(0.0019781)) * t + f32(0.0108798)) * t
                   + f32(0.0078064)) * t + f32(1.0047939)))
    dcf = 0.0
    if kk >= 150:
        a = f32(kk ** f32(0.333333))
        b = f32(f32(0.00105) * a - f32(0.005579))
        dcf = f32(b / L ** f32(0.33333))
    # waves, speed in knots
    dcw = 0.0
    if hw >= 1:
        runs = [sfinex1(WAVE_HW, r, hw) for r in WAVE]
        loss = sfinex1(WAVE_L, runs, L)
        dv = f32(loss * sfinex1(CB_X, CB_Y, Cb) * sfinex1(HEAD_X, HEAD_Y, abs(beta)))
        xr = 1 + dv / S1
        dcw = f32(C * (xr ** 3 - 1))
    # wind, speed in m/s with 0.51444
    K = int(typ + 0.5)
    P = [None] + [f32(ish.TYPES[K - 1][j]) for j in range(6)]
    Wz = f32(sfinex1(PROF_X, PROF_Y, f32(f32(0.5) * z1 + f32(0.4) * z2)) * W)
    V = f32(S1 * f32(wind_knot))
    s2 = f32(V * V + Wz * Wz)
    tw = f32(2 * V * Wz)
    rad = f32(psi * f32(3.1415927) / 180)
    Vr = f32(math.sqrt(math.cos(rad) * tw + s2))
    cx0 = f32(ACOL[0][0] + ACOL[1][0] * P[1] + ACOL[2][0] * P[2] + ACOL[3][0] * P[3]
              + ACOL[4][0] * P[4] + ACOL[5][0] * P[5] + ACOL[6][0] * P[6])
    cx = sfinex1(ANG, ACOL[0], psi)
    for j in range(1, 7):
        cx = f32(sfinex1(ANG, ACOL[j], psi) * P[j] + cx)
    AT = f32(P[2] * B * B / 2)
    dca = f32((cx * Vr * Vr / V / V - cx0) * rhoa * AT / rho / Sw)
    # shallow water, speed in m/s with 0.514444
    V = f32(S1 * f32(0.514444))
    f = f32(V * V / h)
    g = f32(f32(0.9) * A * A / ((h * h) * (h * h)))
    fm = f32(f - f32(8.69))
    if f < 10:
        dv = V * g / (g + 1)
    else:
        D = f32((g + 1) + f32(0.00013) * (fm * fm + (4 * V / h) * fm))
        dv = (V * g + V * f32(0.00013) * fm * fm) / D
    xr = 1 + dv / V
    dch = f32(C * (xr ** 3 - 1))
    result = f32(((((C + dcf) + dcw) + dca) + dch) / C)
    return result, (dcf, dcw, dca, dch)


# The tasks of the tests: a ship in calm, deep water, and what each case adds.
BASE = {2: 120, 3: 18, 4: 7.8, 5: 8.2, 7: 3000, 9: 0.65, 12: 0.98, 17: 1.025, 18: 1.19,
        29: 0.0025, 30: 7.2, 36: 10, 38: 10, 39: 1.0e5, 41: 5}
# A small craft in shallow water: V^2/h = 12.5, above 10.
SMALL_CRAFT = {2: 40, 3: 6, 4: 2, 5: 2, 7: 300, 12: 0.9, 30: 10, 39: 8}
WIND = {34: 15, 35: 30, 37: 1.226}
CASES = [
    ('all four terms', {22: 200, 31: 2, 32: 2, 33: 30, **WIND, 39: 20}),
    ('roughness alone', {22: 300}),
    ('waves alone', {32: 1.5, 33: 45}),
    ('wind alone', WIND),
    ('shallow water alone', {39: 20}),
    ("k' just below 150", {22: 149.28}),
    ("k' just above 150", {22: 149.29}),
    ('5.0 m/s', {30: 5.0, 32: 1.5, 39: 25}),
    ('low speed, strong wind', {30: 1.0, 34: 20, 35: 0, 37: 1.226}),
    ('second shallow-water branch', SMALL_CRAFT),
    ('wind angle 65', {**WIND, 35: 65}),
    ('negative wave heading', {32: 1.5, 33: -45}),
    ('ship type 11.4', {**WIND, 41: 11.4}),
    ('ship type 11', {**WIND, 41: 11}),
    ('no waves: Cb and heading unused', {9: 5.0, 32: 0.99, 33: 270}),
]


def record(v):
    return ' ' + G(15, 8, v)


if __name__ == '__main__':
    for name, extra in CASES:
        v, terms = ke({**BASE, **extra})
        print('%-30s %r' % (name, record(v)))
        if '-v' in sys.argv and terms:
            print('    dCF dCW dCA dCH =', ['%.9g' % t for t in terms])
    # The low-speed task with 0.514444 in the wind term too: another Ke.
    low = dict(CASES)['low speed, strong wind']
    print('%-30s %r' % ('  (with 0.514444)', record(ke({**BASE, **low}, 0.514444)[0])))
