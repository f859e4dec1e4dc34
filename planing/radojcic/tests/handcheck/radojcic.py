#!/usr/bin/env python3
"""Independent single-precision computation of the Radojcic program's
result file and console trace, from the method's formulas and tables alone
(pure Python, no packages): every stored value rounded to a 32-bit float,
each formula in double precision, as the program does.

    python3 radojcic.py ../data/sw0.dat          # result records
    python3 radojcic.py ../data/sw0.dat --con    # console from the echo on
    python3 radojcic.py ../data/sw0.dat --as-published
        # the friction correction as first published, (Cfo_s + DCF/g -
        # Cfo_m)/2 FnV^2 P4 g, for comparison only
"""
import math, re, struct, sys
from decimal import Decimal, ROUND_HALF_UP

_f = struct.Struct('<f')
def f32(x):
    return _f.unpack(_f.pack(x))[0]

# ---- tables, one row a coefficient k, one column a node of FnV ----------
REG1 = {  # k: values at FnV 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4
    1: [-1.0370281, -1.8627632, -1.7964892, -2.2684445, -2.7588003, -2.4814444, -1.9728009, -1.38826, -1.283134],
    2: [-1.8343259, -1.5340742, -1.5503615, -1.7209415, -1.8423786, -1.5397698, -0.90049875, -0.83941925, -0.44692904],
    3: [-1.1578084, -2.575659, -2.7310376, -2.8789718, -2.6715696, -1.6389219, -0.759729, 1.0211792, 1.334371],
    4: [-0.44247568, -0.366031, -0.3852722, -0.48195064, -0.42806926, -0.7319797, -0.747783, 0, 0.8315853],
    6: [0.48222432, 1.1496284, 1.3231686, 1.3000262, 1.1356589, 0.30211958, -0.45415533, -0.4130909, 0],
    8: [1.5602212, 0.7830894, 0.77159685, 0.74495375, 0.60675293, 0, -0.4889887, 0, 0],
    9: [0, 0, 0, 0, 0, -0.53871036, -0.6320235, -1.0269636, -0.98125976],
    11: [0.23129493, 0.7278895, 0.7811323, 1.0878743, 1.4853222, 0.8357689, 0.8157106, 0.5709963, -0.13408536],
    12: [0.8170524, 0.990262, 0.93398786, 0.8919514, 0.82089543, 0.67384785, 0.5081759, -0.53188086, -0.7947493],
    13: [0.777217, 1.63732, 1.661, 1.45161, 0.6192588, -0.7322433, -0.6305, -0.243714, 0],
    14: [0.4209581, 0.4807685, 0.6116156, 0.7220731, 0.773467, 0.329, 0, 0, 0],
    15: [0, -0.76619, -1.02118, -0.45775, 0, 0.4606677, 0, 0, 0],
    18: [0, 0, 0, 0, 0, 0, 0, -1.02, 0],
    19: [-1.32, -1.0665, -0.7593, -0.4648859, 0, 0.748834, 0.6862967, 0, 0],
    23: [0, 0, 0, 0, 0, 0.2424, 0.7783, -1.0122, -1.32],
    25: [1.7765, 0.9851, 0.82727, 0.701, 0.3159, 1.0598, 0.89847, 0, 0],
    27: [4.24, 4.025, 3.841, 4.034, 3.934, 3.46, 3.21, 2.751, 1.333],
    28: [0, 0, 0, 0, 0, 0.6448093, 1.1352519, 0, 0],
}
REG2 = {  # k: values at FnV 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5
    1: [-0.020685585, -0.041352388, -0.035817876, -0.03368683, -0.030395228, -0.020334085, -0.004867175, 0],
    2: [-0.011594283, -0.011333625, -0.009276305, -0.007218818, -0.00996893, 0, 0.015175298, 0.013446701],
    3: [-0.031023508, -0.05630887, -0.047819342, -0.04533287, -0.04212487, -0.026746117, -0.017212296, 0.025926339],
    4: [0, 0, 0, 0, 0, 0, 0.014291177, 0.029001735],
    5: [0, 0, 0, 0, 0, 0.010282334, 0.01811335, 0.040553395],
    6: [0.0028604118, 0.012382611, 0.009145946, 0.009664388, 0.011089101, 0, 0, 0],
    10: [0, 0, 0, 0, 0, -0.008385697, -0.018314738, -0.015847428],
    11: [0.009036741, 0.014486772, 0.012372674, 0.01881432, 0.021141846, 0.016950773, 0.014404704, 0.037686817],
    12: [0.0063004713, 0.016982123, 0.01670406, 0.01666895, 0.014986264, 0.014537271, 0.009484215, 0],
    13: [0.021537034, 0.035708357, 0.024975125, 0.016109666, 0.004505828, -0.0045394115, 0, 0.016350817],
    14: [0, 0, 0, 0, 0, 0, 0.0076533654, 0.024700558],
    17: [0, 0, 0, -0.005849245, -0.012133728, -0.015390551, -0.024484407, -0.031092487],
    18: [0, 0, 0, 0, 0.010250701, 0.011793807, 0, -0.039958656],
    19: [-0.01066115, -0.014267418, -0.009702273, -0.0077678566, 0, 0, -0.00778079, -0.02575325],
    20: [0, 0, 0, 0, -0.009275549, -0.022654451, -0.02389701, 0],
    23: [0, 0.0041737147, 0.005350181, 0.0079856925, 0.0111539215, 0.0111671155, 0, -0.0408265],
    27: [0.061666593, 0.0921846, 0.10261366, 0.10997288, 0.12342421, 0.13344753, 0.13738033, 0.12710047],
    28: [-0.009909061, -0.0049986835, 0, 0, 0, 0.014627425, 0.024863472, 0.005411996],
}
REG3 = {  # k: values at FnV 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4
    1: [-0.121840306, -0.10417762, -0.09481551, -0.07336621, -0.051334903, -0.014250251, 0, 0, 0],
    2: [0.18434727, 0.13168584, 0.103753254, 0.109122366, 0.11752245, 0.14618187, 0.15420571, 0.1581711, 0.12210944],
    3: [0.023392672, 0.047757503, 0.07262345, 0.09796173, 0.116865456, 0.11621772, 0.09202312, 0.05459982, 0.04477227],
    4: [-0.25569737, -0.19439791, -0.14539163, -0.105031036, -0.050339863, 0, 0.023844933, 0.034613356, 0.027689688],
    7: [-0.012907305, -0.09672286, -0.11005719, -0.11534376, -0.112835705, -0.075810075, -0.039288066, -0.03873253, -0.031366527],
    13: [0, -0.020825027, -0.042651057, -0.06489657, -0.054041896, 0, 0, 0, 0],
    20: [-0.36472952, -0.23899868, -0.15158547, -0.121441714, -0.06682152, -0.04426719, -0.018444097, -0.029292354, 0.0119770905],
    27: [0.7741814, 0.7650153, 0.75219905, 0.7361581, 0.7012852, 0.61213434, 0.56207097, 0.535208, 0.5048338],
}
REG4 = {  # k: values at FnV 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4
    1: [1.6729391, 1.9031423, 1.8837727, 1.971286, 2.0356615, 2.1151562, 2.0097234, 2.0227804, 2.0155766],
    2: [-0.071930796, -0.17774343, -0.17756814, 0.014623221, 0.16029331, 0.62862104, 0.8380197, 1.3470962, 1.7021886],
    3: [0.42800155, 0.72564447, 0.994301, 1.2921716, 1.4799902, 1.4773291, 1.2692047, 0.72279656, 0.5564507],
    4: [-0.060558617, -0.11250616, -0.027341522, 0.13028786, 0.2980538, 0.7280837, 0.8589632, 1.6194648, 1.5887396],
    12: [0.27473384, -0.039680045, -0.22836399, -0.5828371, -0.81356794, -0.63393784, -0.5387132, -0.16624795, -0.377307],
    13: [-0.3891539, -0.49279052, -0.6040276, -0.63793415, -0.7126169, 0.098037235, -0.0035281335, -0.46934336, -0.7479495],
    19: [0.44976935, 0.584691, 0.545012, 0.28694206, 0.24704447, -0.26483977, -0.3830099, 0.29587826, 0.47600573],
    27: [7.35973, 7.2828755, 7.2082925, 7.1509852, 7.0182967, 5.952921, 5.432009, 5.3624477, 5.0278816],
}
NODES = [1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4]

# ---- three-point interpolation with end chords -------------------------
def sfinex1(x, y, xx):
    n = len(x)
    if n == 1: return f32(y[0])
    def line(i, j): return y[i] + (y[j] - y[i]) * (xx - x[i]) / (x[j] - x[i])
    def parab(i):
        s = 0.0
        for j in (i, i + 1, i + 2):
            t = y[j]
            for m in (i, i + 1, i + 2):
                if m != j: t *= (xx - x[m]) / (x[j] - x[m])
            s += t
        return s
    if xx < x[0] or n == 2: return f32(line(0, 1))
    if xx > x[-1]: return f32(y[-1] + (y[-1] - y[-2]) * (xx - x[-1]) / (x[-1] - x[-2]))
    if xx <= x[1] or n == 3: return f32(parab(0))
    if xx > x[-2]: return f32(parab(n - 3))
    i = next(k for k in range(2, n - 1) if x[k - 1] < xx <= x[k])
    return f32((parab(i - 2) + parab(i - 1)) / 2)

# ---- the four regressions ----------------------------------------------
def rule1(k, v, c):
    if k == 2 and (v <= 2 or v >= 3.5): return 0.0
    if k in (8, 19, 25) and v >= 3.5: return 0.0
    if k == 9 and v <= 2: return 0.0
    if k == 12 and c <= f32(-0.8): return f32(-0.8)
    if k in (14, 15) and v >= f32(2.9): return 0.0
    if k == 18 and v <= 3: return 0.0
    if k == 23 and v <= f32(2.2): return 0.0
    return c
def rule2(k, v, c):
    if k in (4, 5, 6, 14) and c < 0: return 0.0
    if k in (10, 17, 20) and c > 0: return 0.0
    return c
def rule3(k, v, c):
    return 0.0 if k in (1, 13) and c > 0 else c
def coefs(table, rule, v):
    c = [0.0] * 29
    for k, vals in table.items():
        x = [f32(a) for a in NODES[:len(vals)]]
        c[k] = rule(k, v, sfinex1(x, [f32(a) for a in vals], v))
    return c
def poly(c, X, sw, with_sw):
    x1, x2, x3, x4 = X
    p = c[27] + (c[28] * sw if with_sw else 0.0)
    terms = [x1, x2, x3, x4, x1*x2, x1*x3, x1*x4, x2*x3, x2*x4, x3*x4,
             x1*x1, x2*x2, x3*x3, x4*x4, x1*x2*x2, x1*x3*x3, x1*x4*x4,
             x1*x1*x2, x2*x3*x3, x2*x4*x4, x1*x1*x3, x2*x2*x3, x3*x4*x4,
             x1*x1*x4, x2*x2*x4, x3*x3*x4]
    for k, t in enumerate(terms, 1): p += c[k] * t
    return f32(p)

# ---- printing: G editing and narrow free-format reals ------------------
def _round(x, decimals):
    return Decimal(x).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
def _sig(ax, d):
    """Exponent e of ax rounded to d significant digits (10^e <= value < 10^(e+1))."""
    e0 = math.floor(math.log10(ax))
    for e in (e0 - 1, e0, e0 + 1):
        v = _round(ax, d - 1 - e)
        if Decimal(10) ** e <= v < Decimal(10) ** (e + 1): return e
    raise ValueError(ax)
def _fixed(w, d, x):
    s = str(_round(x, d))
    if s.startswith('-') and Decimal(s) == 0: s = s[1:]
    if len(s) > w and s.startswith('0.'): s = s[1:]
    if len(s) > w and s.startswith('-0.'): s = '-' + s[2:]
    return '*' * w if len(s) > w else s.rjust(w)
def _expo(w, x, digits, scale):
    """Exponent form: `scale` digits before the point, `digits` in all."""
    ax = abs(x)
    e = _sig(ax, digits)
    m = _round(Decimal(ax).scaleb(scale - 1 - e), digits - scale)
    s = ('-' if x < 0 else '') + str(m) + 'E%+03d' % (e + 1 - scale)
    if len(s) > w and scale == 0: s = s.replace('0.', '.', 1)
    return '*' * w if len(s) > w else s.rjust(w)
def G(w, d, x, scale=0):
    if x == 0: return _fixed(w - 4, d - 1, 0.0) + '    '
    e = _sig(abs(x), d)
    if e < -1 or e > d - 1: return _expo(w, x, d + scale, scale)
    return _fixed(w - 4, d - 1 - e, x) + '    '
def free(*items):
    """A narrow free-format record: texts as they stand, reals G14.7 with one
    digit before the point in exponent form."""
    out, prev_text = ' ', None
    for it in items:
        text = isinstance(it, str)
        if prev_text is not None and not (text and prev_text): out += ' '
        out += it if text else G(14, 7, it, 1)
        prev_text = text
    return out

# ---- the program ---------------------------------------------------------
def run(values, as_published=False):
    L, B, BETA, D, XD, DCF, RHO, NU, SW = [f32(v) for v in values]
    g = f32(9.807)
    con = [free(L, B, BETA, D, XD, DCF, RHO, NU, SW)]
    Bp = f32(B / f32(1.2)) if SW == 0 else f32(B / f32(1.36))
    Lp = f32(f32(1.017) * L)
    Ap = f32(Lp * Bp)
    V = f32(D / RHO * 1000)
    LB = f32(Lp / Bp)
    V23 = f32(V ** f32(0.66667))
    ApV = f32(Ap / V23)
    XDL = f32(100 * XD / Lp)
    con += [free('L  =', Lp, ' B  =', Bp), free('V  =', V, ' D  =', D), free('L/B=', LB),
            free('Ap =', Ap), free('Ap/V^0.6667=', ApV), free('100*Xd/L   =', XDL)]
    if LB > f32(6.73) or LB < f32(2.36): con.append(free('L/B   =', LB, ' вне диапазона 2,36 ... 6,73'))
    if ApV > f32(9.5) or ApV < f32(4.25): con.append(free('Ap/V^0.6667 =', ApV, ' вне диапазона 4.25 ... 9.5'))
    if XDL > f32(44.8) or XDL < 30: con.append(free('Xd/L  =', XDL, ' вне диапазона   30 ... 44.8 % L'))
    if BETA > f32(37.4) or BETA < 13: con.append(free('Beta_x  =', BETA, ' вне диапазона   13 ... 37.4 град'))
    X = (f32((ApV - f32(6.875)) / f32(2.625)), f32((XDL - f32(37.4)) / f32(7.4)),
         f32((LB - f32(4.545)) / f32(2.185)), f32((BETA - f32(25.2)) / f32(12.2)))
    con.append(free('X1-X4=', *X))
    res = []
    for v in NODES:
        v = f32(v)
        V13 = f32(V ** f32(0.333333))
        Vms = f32(v * f32(math.sqrt(f32(V13 * g))))
        Vs = f32(Vms / f32(0.51444))
        FnL = f32(Vms / f32(math.sqrt(f32(Lp * g))))
        P1 = poly(coefs(REG1, rule1, v), X, SW, True)
        P2 = poly(coefs(REG2, rule2, v), X, SW, True)
        P4 = poly(coefs(REG4, lambda k, v, c: c, v), X, SW, False)
        S = f32(P4 * V23)
        P3 = poly(coefs(REG3, rule3, v), X, SW, False)
        Lam = f32(f32(f32(2.3) * D * g / RHO) ** f32(0.333333))
        Ls = f32(Lp * P3)
        Lm = f32(Ls / Lam)
        Rem = f32(Lm * v * f32(4.9423E6))
        Re = f32(Ls * Vms / NU)
        Cfm = f32(f32(0.075) / (f32(math.log10(Rem)) - 2) ** 2)
        Cfs = f32(f32(0.075) / (f32(math.log10(Re)) - 2) ** 2)
        if as_published:
            dCr = f32((Cfs + DCF / g - Cfm) / 2 * v * v * P4 * g)
        else:
            dCr = f32((Cfs + DCF - Cfm) / 2 * v * v * P4)
        R = f32(D * (P2 + dCr) * g)
        Rf = f32(S * RHO * (Cfs + DCF) * Vms * Vms / 2000)
        Rr = f32(R - Rf)
        Pe = f32(Vms * R)
        con += [free(' '), free('FnL =', FnL, ' FnV =', v), free('Vms =', Vms, ' Vs  =', Vs),
                free('R/D 45t =', P2), free('S/V^0.667=', P4, ' S=', S), free('L/Lp=', P3),
                free('Lambda  =', Lam), free('Lm; Ls  =', Lm, Ls),
                free('Re_m; Re  =', f32(Rem * f32(1E-6)), f32(Re * f32(1E-6))),
                free('Cfo_m,Cfo_s =', Cfm, Cfs), free('R/D_45t, dCr, R/D =', P2, dCr, f32(dCr + P2)),
                free('R  [kN]  =', Rf, Rr, R), free('Pe [kW],[hp]   =', Pe, f32(Pe / f32(0.736)))]
        res.append(''.join(G(11, 4, x) for x in (Vs, FnL, v, Rf, Rr, R, P1)))
    return res, con

if __name__ == '__main__':
    values = [float(t) for t in re.split(r'[\s,]+', open(sys.argv[1]).read().strip())[:9]]
    res, con = run(values, '--as-published' in sys.argv)
    sys.stdout.write('\n'.join(con if '--con' in sys.argv else res) + '\n')
