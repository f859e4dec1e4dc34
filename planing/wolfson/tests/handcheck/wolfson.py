#!/usr/bin/env python3
"""Independent single-precision computation of the Wolfson program's result
file and console trace, from the method's formulas and tables alone (pure
Python, no packages): every stored value rounded to a 32-bit float, each
formula in double precision, as the program does.

    python3 wolfson.py ../data/sw0.dat          # result records
    python3 wolfson.py ../data/sw0.dat --con    # console from the echo on
"""
import math, os, re, sys

# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', 'tools'))
from qvsingle import f32, sfinex1, G, free

# ---- tables, one row a node of FnV -------------------------------------
SWET = [  # FnV, a_j (times D), b_j (times L), c_j (times B)
    [0.5, 0.985098, 2.860999, -1.113826],
    [1, 0.965983, 3.229803, -2.060285],
    [1.5, 0.951863, 3.800066, -4.064968],
    [2, 0.860915, 4.891762, -7.594861],
    [2.5, 0.936348, 4.821847, -9.013914],
    [3, 0.992033, 4.818481, -10.85827],
]
C0 = [  # FnV, 1, x2, x1, x2^2, x1^2, x2^3, x1^3
    [0.5, 89.22488, -121.3817, 201.9296, 19.60451, -49.3079, -1.058321, 4.033562],
    [0.75, -113.6004, 83.82636, 10.56977, -12.8354, -2.686623, 0.630652, 0.348702],
    [1, 45.69113, -27.37823, 32.59633, 5.164941, -5.827831, -0.285075, 0.399769],
    [1.25, 17.73174, -16.27857, 32.93866, 3.565837, -6.978205, -0.186828, 0.504987],
    [1.5, 73.06773, -30.75841, 18.25139, 5.486712, -3.283823, -0.273739, 0.196993],
    [1.75, 113.3937, -29.30795, -12.03086, 5.134334, 4.229486, -0.25798, -0.395147],
    [2, 158.9419, -36.04947, -31.44896, 5.980537, 8.982328, -0.298946, -0.77139],
    [2.25, 214.5219, -62.45653, -28.86708, 10.57904, 7.123322, -0.566186, -0.52827],
    [2.5, 237.5662, -83.58921, -10.46636, 14.01806, 2.163294, -0.753518, -0.099098],
    [2.75, 298.0709, -104.4391, -16.86174, 16.13167, 5.264803, -0.791785, -0.524063],
]
C1 = [  # FnV, 1, x2, x1, S^0.5, x2^2, x1^2, S, x2^3, x1^3, S^1.5
    [0.5, 1136.829, -54.50337, -261.8232, -2695.885, 5.365086, 59.31649, 5300.271, -0.136343, -4.207338, -3592.034],
    [0.75, -4276.159, 859.2251, 98.15745, 16369.41, -153.5496, -24.77183, -32787.07, 9.031855, 1.970939, 21484.47],
    [1, -921.0902, 460.6681, 2.604913, 737.8893, -75.42524, -0.706952, -2325.398, 4.114508, 0.112712, 2095.625],
    [1.25, -449.8701, 243.5577, 59.9026, -223.2636, -40.36861, -12.58654, 7.616481, 2.222081, 0.901679, 274.9351],
    [1.5, -605.9794, 3.073361, -32.77933, 4097.999, -1.682758, 6.486023, -7823.835, 0.200794, -0.341222, 4961.028],
    [1.75, -437.3817, 40.51505, -87.85154, 3101.983, -4.308722, 20.96359, -6339.599, 0.104035, -1.586765, 4302.659],
    [2, 351.1909, -183.7483, -101.2289, 956.9388, 35.62357, 25.14769, -2061.44, -2.254183, -2.004468, 1473.702],
    [2.25, 813.1732, -194.1047, -63.92188, -1884.341, 36.56844, 17.01779, 3417.534, -2.264704, -1.429349, -2022.774],
    [2.5, -622.9426, 200.5628, -138.7268, 2745.177, -31.93601, 36.50832, -5770.126, 1.682685, -3.082187, 4046.07],
    [2.75, -1219.095, 346.1326, -139.0729, 4659.579, -56.785, 36.71361, -9650.592, 3.096224, -3.124286, 6655.716],
]

# ---- the program ---------------------------------------------------------
def cn0(L, B, V):
    x1 = f32(L / B); x2 = f32(L / f32(V ** f32(0.333333)))
    return [f32(sum(f32(u) * t for u, t in zip(row[1:], (1, x2, x1, x2*x2, x1*x1, x2**3, x1**3)))) for row in C0]
def cn1(L, B, V):
    x1 = f32(L / B); x2 = f32(L / f32(V ** f32(0.333333)))
    om1 = f32(f32(0.355636) * V + f32(5.75893) * L - f32(3.17064) * B)
    S = f32(om1 / (L * L))
    terms = (1, x2, x1, f32(math.sqrt(S)), x2*x2, x1*x1, S, x2**3, x1**3, f32(math.sqrt(f32(S**3))))
    return [f32(sum(f32(t) * u for t, u in zip(row[1:], terms))) for row in C1], S

def run(values):
    L, B, v3, D, v5, OmV, RHO, NU, SW = [f32(v) for v in values]
    con = [free(L, B, v3, D, v5, OmV, RHO, NU)]
    g = f32(9.81)
    nu = f32(NU * f32(0.000001))
    V = f32(D / RHO * 1000)
    LB = f32(L / B)
    LV = f32(L / f32(V ** f32(0.3333)))
    con += [free('L     =', L), free('B     =', B), free('V     =', V), free('D     =', D),
            free('L/B   =', LB), free('L/V**0.333=', LV)]
    res = []
    for i in range(1, 11):
        FnV = f32(0.25 * i + 0.25)
        Vms = f32(FnV * f32(math.sqrt(f32(g * f32(V ** f32(0.333333))))))
        Vs = f32(Vms / f32(0.51444))
        FnL = f32(Vms / f32(math.sqrt(f32(L * g))))
        con += [free(' '), free('FnL =', FnL), free('FnV =', FnV), free('Vms =', Vms), free('Vs  =', Vs)]
        nodes = [f32(r[0]) for r in C0]
        if SW == 0:
            swet = [f32(f32(a) * D + f32(b) * L + f32(c) * B) for _, a, b, c in SWET]
            C = sfinex1(nodes, cn0(L, B, V), FnV)
            om = sfinex1([f32(r[0]) for r in SWET], swet, FnV)
            con.append(free('Sw  =', *swet))
        else:
            om = f32(f32(0.355636) * D + f32(5.75893) * L - f32(3.17064) * B)
            cn, S = cn1(L, B, V)
            C = sfinex1(nodes, cn, FnV)
            con.append(free('S_L=', S))
        con += [free('OmV =', om), free('C factor=', C)]
        Pe = f32(Vs * Vs * (f32(907.612) / (C * C) * D / 2 / f32(math.sqrt(L))))
        R = f32(Pe / Vms)
        Re = f32(Vms * L / nu)
        Cfo = f32(f32(0.075) / (f32(math.log10(Re)) - 2) ** 2)
        Rf = f32(Vms * Vms * (Cfo + 0) * RHO * om / 2000)
        Rr = f32(R - Rf)
        con += [free('Re  =', f32(Re * f32(0.000001))), free('Cfo =', Cfo), free('R  [kN]  =', R),
                free('Pe [kW],[hp]   =', Pe, f32(Pe / f32(0.736)))]
        res.append(''.join(G(12, 4, x) for x in (Vs, FnL, FnV, Rf, Rr, R)))
    return res, con

if __name__ == '__main__':
    values = [float(t) for t in re.split(r'[\s,]+', open(sys.argv[1]).read().strip())[:9]]
    res, con = run(values)
    sys.stdout.write('\n'.join(con if '--con' in sys.argv else res) + '\n')
