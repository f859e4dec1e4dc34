#!/usr/bin/env python3
"""Independent single-precision computation of a run of the Hollenbach
program from its input record, by Hollenbach's 1998 regression as written
(K. U. Hollenbach, "Estimating resistance and propulsion for single-screw
and twin-screw ships", Ship Technology Research 45, 1998): the wetted
surface, the mean and the minimum residuary resistance, friction by the
ITTC-1957 line, at ten speeds up to 1.1 times the design speed.

Every stored value is a 32-bit float; each formula is evaluated in double
precision and rounded where it is stored; powers, square roots and
logarithms of stored values are rounded as single-precision functions
round them. The coefficient tables below are typed from the published
tables, one row a symbol and one column a hull group, as they are printed.

    python3 hollenbach.py FILE          the result file "hollenba.res"
    python3 hollenbach.py FILE --con    the console from the echo on
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from qvsingle import G, f32, free  # noqa: E402

# Wetted-surface coefficients a0 .. a11: single screw at the design draught,
# single screw in ballast, twin screw with bulb, twin screw without bulb.
WETTED = {
    'a0': (-0.6837, -0.8037, -0.4319, -0.0887),
    'a1': (0.2771, 0.2726, 0.1685, 0),
    'a2': (0.6542, 0.7133, 0.5637, 0.5192),
    'a3': (0.6422, 0.6699, 0.5891, 0.5839),
    'a4': (0.0075, 0.0243, 0.0033, -0.013),
    'a5': (0.0275, 0.0265, 0.0134, 0.005),
    'a6': (-0.0045, -0.0061, -0.0006, -0.0007),
    'a7': (-0.4798, 0.2349, -2.7932, -0.9486),
    'a8': (0.0376, 0.0131, 0.0072, 0.0506),
    'a9': (0, 0, 0.0131, 0.0076),
    'a10': (0, 0, -0.003, -0.0036),
    'a11': (0, 0, 0.0061, 0.0049),
}

# Mean residuary resistance: single screw at the design draught, single
# screw in ballast, twin screw.
MEAN = {
    'a1': (-0.3382, -0.7139, -0.2748),
    'a2': (0.8086, 0.2558, 0.5747),
    'a3': (-6.0258, -1.1606, -6.761),
    'a4': (-3.5632, 0.4534, -4.3834),
    'a5': (9.4405, 11.222, 8.8158),
    'a6': (0.0146, 0.4524, -0.1418),
    'a7': (0, 0, 0.1258),
    'a8': (0, 0, 0.0481),
    'a9': (0, 0, 0.1699),
    'a10': (0, 0, 0.0728),
    'b11': (-0.5742, -1.50162, -5.3475),
    'b12': (13.3893, 12.9678, 55.6532),
    'b13': (90.596, -36.7985, -114.905),
    'b21': (4.6614, 5.55536, 19.2714),
    'b22': (-39.721, -45.8815, -192.388),
    'b23': (-351.483, 121.82, 388.333),
    'b31': (-1.14215, -4.33571, -14.3571),
    'b32': (-12.3296, 36.0782, 142.738),
    'b33': (459.254, -85.3741, -254.762),
    'd1': (0.854, 0.032, 0.897),
    'd2': (-1.228, 0.803, -1.457),
    'd3': (0.497, -0.739, 0.767),
    'e1': (2.1701, 1.9994, 1.8319),
    'e2': (-0.1602, -0.1446, -0.1237),
}

# Minimum residuary resistance: single screw (both draughts), twin screw.
MINIMUM = {
    'a1': (-0.3382, -0.2748),
    'a2': (0.8086, 0.5747),
    'a3': (-6.0258, -6.761),
    'a4': (-3.5632, -4.3834),
    'b11': (-0.91424, 3.2727938),
    'b12': (13.3893, -44.11382),
    'b13': (90.596, 171.69229),
    'b21': (4.6614, -11.501201),
    'b22': (-39.721, 166.55891),
    'b23': (-351.483, -644.456),
    'b31': (-1.14215, 12.462569),
    'b32': (-12.3296, -179.5055),
    'b33': (459.254, 680.9207),
}


def column(table, j):
    return {name: f32(row[j]) for name, row in table.items()}


def fpow(x, y):
    """A single-precision power: NaN where it has no real value."""
    try:
        return f32(math.pow(x, y))
    except (ValueError, OverflowError):
        return float('nan')


def cr_std(c, fn, cb):
    """The standard curve of the residuary-resistance coefficient."""
    return f32((c['b11'] + c['b12'] * fn + c['b13'] * fn * fn)
               + (c['b21'] + c['b22'] * fn + c['b23'] * fn * fn) * cb
               + (c['b31'] + c['b32'] * fn + c['b33'] * fn * fn) * cb * cb)


def run(values):
    (L, Lwl, Los, B, Tf, Ta, Cb, Sw, Dp, _, _, Vs, rho, nu,
     Nscrew, Nballast, Nbulb, Nrud, Nbrac, Nboss, Nthrust) = [f32(v) for v in values]
    con = [free('L,Lwl,Los,B,Tf,Ta,Cb,Sw,Dp,Vs=', wide=True),
           free(L, Lwl, Los, B, Tf, Ta, Cb, Sw, Dp, Vs, wide=True),
           free('Nscrew,Nballast,Nbulb,Nrud,Nbrac,Nboss,Nthrust=', wide=True),
           free(Nscrew, Nballast, Nbulb, Nrud, Nbrac, Nboss, Nthrust, wide=True)]
    rho = f32(rho * f32(1000))
    nu = f32(nu * f32(1e-6))
    g = f32(9.81)
    T = f32((Tf + Ta) / 2)
    if Nscrew == 0:
        Nscrew = f32(1)

    if Nscrew == 1:
        least = column(MINIMUM, 0)
        group = 0 if Nballast == 0 else 1
        wet, mean = column(WETTED, group), column(MEAN, group)
        if group == 0:
            fn_min = f32(0.17) if not Cb > f32(0.6) else f32(f32(0.17) + f32(0.2) * (f32(0.6) - Cb))
            fn_max = f32(f32(0.642) - f32(0.635) * Cb + f32(0.15) * Cb * Cb)
        else:
            fn_min = f32(f32(0.15) + f32(0.1) * (f32(0.5) - Cb))
            fn_max = f32(f32(0.32) + f32(0.2) * (f32(0.5) - Cb))
    else:
        least, mean = column(MINIMUM, 1), column(MEAN, 2)
        con.append(free('with bulb' if Nbulb == 1 else 'w/o bulb', wide=True))
        wet = column(WETTED, 2 if Nbulb == 1 else 3)
        fn_min = f32(0.16) if not Cb > f32(0.6) else f32(f32(0.16) + f32(0.24) * (f32(0.6) - Cb))
        fn_max = f32(f32(0.5) + f32(0.66) * (f32(0.5) - Cb))

    # The length of the Froude number, by the ratio Los/L.
    r = f32(Los / L)
    if r < 1:
        Lfn = Los
    elif r < f32(1.1):
        Lfn = f32(L + f32(2.0 / 3.0) * (Los - L))
    else:
        Lfn = f32(f32(1.0667) * L)
    root_gl = f32(math.sqrt(f32(g * Lfn)))

    # The speeds: the lowest a whole number of knots at Fn_min.
    v_lo = f32(math.trunc(f32(fn_min * root_gl / f32(0.514444))))
    dv = f32((Vs - v_lo) / 8)
    vk = [f32(v_lo + i * dv) for i in range(9)] + [f32(f32(1.1) * Vs)]

    w = wet
    k = f32(w['a0'] + w['a1'] * Los / Lwl + w['a2'] * Lwl / L + w['a3'] * Cb + w['a4'] * B / T
            + w['a5'] * B / L + w['a6'] * L / T + w['a7'] * (Ta - Tf) / L + w['a8'] * Dp / T
            + w['a9'] * Nrud + w['a10'] * Nbrac + w['a11'] * Nboss)
    S = f32(k * L * (B + 2 * T))
    con.append(free('k,Stotal,Sw', k, S, Sw, wide=True))

    m, n = mean, least
    kL = f32(m['e1'] * fpow(L, m['e2']))
    fn_krit = f32(m['d1'] + m['d2'] * Cb + m['d3'] * Cb * Cb)
    hull = [(f32(T / B), 'a1'), (f32(B / L), 'a2'), (f32(Los / Lwl), 'a3'), (f32(Lwl / L), 'a4')]
    extra = [(f32(1 + (Ta - Tf) / L), 'a5'), (f32(Dp / Ta), 'a6'), (f32(1 + Nrud), 'a7'),
             (f32(1 + Nbrac), 'a8'), (f32(1 + Nboss), 'a9'), (f32(1 + Nthrust), 'a10')]
    area = f32(B * T / 10)
    res = []
    for V_kn in vk:
        V = f32(V_kn * f32(0.5144444))
        Re = f32(L * V / nu)
        Cf = f32(f32(0.075) / (f32(math.log10(Re)) - 2) ** 2)
        RF = f32(rho * Cf / 2 * V * V * S)
        Fn = f32(V / root_gl)
        if Fn >= fn_max or Fn <= fn_min:
            con.append(free('Число Fr=', Fn, ' вне диапазона ', fn_min, ' ...', fn_max, wide=True))
        ratio = Fn / fn_krit
        c1 = f32(10 * Cb * (ratio - 1)) if Nballast == 1 and Nscrew == 1 else f32(ratio)
        power = fpow(f32(ratio), c1)
        cr_fnkrit = power if power > 1 else f32(1)
        std = cr_std(m, Fn, Cb)
        CR = std * cr_fnkrit * kL
        for x, a in hull + extra:
            CR *= fpow(x, m[a])
        CR = f32(CR)
        RR = f32(CR * rho / 2 * V * V * area)
        std_min = cr_std(n, Fn, Cb)
        CRmin = std_min
        for x, a in hull:
            CRmin *= fpow(x, n[a])
        CRmin = f32(CRmin)
        RRmin = f32(CRmin * rho / 2 * V * V * area)
        con.append(free(cr_fnkrit, std, CR, wide=True))
        con.append(free(power, std_min, CRmin, wide=True))
        RT = f32(RF + RR)
        PE = f32(RT * V)
        row = [V_kn, V, Fn, f32(Re * f32(1e-8)), f32(RF / 1000), f32(RR / 1000), f32(RT / 1000),
               f32(PE / 1000), f32(RRmin / 1000)]
        res.append(''.join(G(9, 4, x) for x in row[:3]) + ''.join(G(11, 4, x) for x in row[3:]))
    return res, con


if __name__ == '__main__':
    with open(sys.argv[1]) as f:
        values = [float(t) for t in re.split(r'[\s,]+', f.read().strip())]
    res, con = run(values[:21])
    print('\n'.join(con if '--con' in sys.argv[2:] else res))
