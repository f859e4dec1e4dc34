# Independent single-precision computation (pure Python, no packages) of a
# trawler-series run from its input file, by the rules of the method as
# written: every stored value rounded to a 32-bit float, powers of Cp and R
# by repeated multiplication, the 21 terms added in order into a float sum.
#
#   python3 rntsp.py data ../data/ship100ft.dat RES CON
#   python3 rntsp.py task ../data/task100ft.tsk RES CON
#
# writes the result file RES and the console text CON from the echo on
# (code page 866, CR LF line ends).
import math, os, re, sys
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', '..', 'tools'))
from qvsingle import f32, free, G, sfinex1

# (m, n, coefficients at VL = 0.7 ... 1.5), one row a term.
TABLE = [
    (0, 0, [-336.7375, -1131.821, -798.7487, -5495.031, -19598.39, -11157.82, 20590.93, 23047.25, -7627.116]),
    (1, 0, [4510.132, 11443.15, 9444.859, 44708.73, 149397.6, 85234.55, -173166.5, -195553.3, 48086.21]),
    (0, 1, [-2.775423, -3.882796, -3.483028, 1.564857, 16.81544, 18.49773, 22.05332, 31.51908, 34.6943]),
    (2, 0, [-19870.67, -44852.11, -41976.84, -145650.1, -458192.7, -264408.2, 575764.8, 654112.9, -121404.6]),
    (0, 2, [0.00317731, 0.001619355, -0.003433895, -0.0052429, -0.01998867, -0.01415517, -0.01540912, -0.01849526, -0.03897304]),
    (1, 1, [14.46973, 23.9646, 27.01334, -5.75492, -85.72638, -97.6475, -119.8054, -174.0689, -177.9765]),
    (3, 0, [39852.81, 86287.61, 89572.97, 238918.4, 707129.9, 416610.9, -947219.7, -1081178, 152217.9]),
    (0, 3, [-1.867135e-07, -2.357607e-06, -1.407289e-06, -7.488554e-06, 6.922887e-06, 8.12712e-06, 2.900006e-06, 3.533519e-06, 3.380046e-05]),
    (2, 1, [-27.07036, -57.96037, -78.47958, -4.786991, 156.4267, 189.7987, 239.5678, 359.8812, 351.1918]),
    (1, 2, [-0.0145677, -0.003138204, 0.0199032, 0.03921751, 0.08683298, 0.05600747, 0.0690145, 0.07832233, 0.1320576]),
    (4, 0, [-37891.7, -82175.6, -92825.66, -198040.7, -549279.6, -333053.2, 772327.9, 885538.6, -93828.71]),
    (0, 4, [-1.315193e-09, -5.818228e-10, -4.243546e-10, 4.816011e-09, -3.834599e-10, -2.601107e-10, 4.158014e-09, 8.372639e-09, -1.410815e-08]),
    (3, 1, [21.95102, 66.04912, 101.0491, 30.97721, -118.6469, -162.1401, -211.9516, -334.9618, -314.3636]),
    (2, 2, [0.01967615, -0.004658654, -0.03834695, -0.07706417, -0.1235117, -0.06819438, -0.09199182, -0.09559278, -0.1513725]),
    (1, 3, [3.612058e-06, 9.631851e-06, 5.787269e-06, 1.384514e-05, -2.169403e-05, -2.669033e-05, -2.003295e-05, -2.838143e-05, -7.478212e-05]),
    (5, 0, [13968.1, 31134.67, 37627.46, 66497.05, 171802.6, 107694.2, -250224.5, -288285.3, 22291.06]),
    (0, 5, [5.394199e-13, 6.850379e-13, 6.363168e-13, -1.303861e-12, -3.314301e-13, 1.490808e-12, -1.001611e-12, -2.939132e-12, 2.759353e-12]),
    (4, 1, [-6.775294, -29.5785, -48.41819, -24.458, 30.14213, 53.25358, 72.17284, 120.3924, 108.3748]),
    (3, 2, [-0.007769878, 0.007400768, 0.02370982, 0.04635973, 0.05801611, 0.02059287, 0.03407026, 0.03211705, 0.05570532]),
    (2, 3, [-4.040588e-06, -6.911744e-06, -3.989399e-06, -6.791872e-06, 1.560512e-05, 2.717004e-05, 2.285796e-05, 2.826415e-05, 4.573017e-05]),
    (1, 4, [7.782022e-10, -1.132617e-09, -1.005605e-09, -4.154611e-09, 1.681804e-09, -4.044971e-09, -4.38636e-09, -5.550756e-09, 1.295067e-08]),
]

def mul(*xs):  # a product of stored values, evaluated in double
    p = 1.0
    for x in xs: p *= x
    return p

def poly(i, cp, r):
    cpp, rp = [1.0], [1.0]
    for _ in range(5):
        cpp.append(f32(cpp[-1] * cp)); rp.append(f32(rp[-1] * r))
    s = 0.0
    for m, n, a in TABLE:
        s = f32(s + f32(a[i]) * cpp[m] * rp[n])
    return s

def line(*items):  # free-format record of the wide kind
    return free(*items, wide=True) + '\r\n'

def record(vals):  # "(3g9.4,6g11.4)" of eight values
    return ''.join(G(9, 4, v) for v in vals[:3]) + ''.join(G(11, 4, v) for v in vals[3:]) + '\r\n'

def run(mode, values):
    v = [f32(x) for x in values]
    con = [line(*v)]
    if mode == 'data':
        L, Cp, D, S, rho, nu, Vs = v
    else:
        L, Cp, D, S, rho, nu = v[1], f32(v[4] / v[5]), v[8], v[9], f32(v[10] * 1000), v[11]
    nu = f32(nu * f32(1e-6)); g = f32(9.81); knot = f32(0.51444)
    Lft = f32(L / f32(0.3048))
    R = f32(D / f32(f32(f32(0.01) * Lft) ** 3))
    vl = [0.0] * 9 if mode == 'task' else [f32(Vs * knot / f32(math.sqrt(L)))] * 9
    con.append(line('V_L,Fr=', R, *vl))
    if Cp > f32(0.7) or Cp < f32(0.55): con.append(line('Cp   =', Cp, ' вне диапазона 0,55 ... 0,7'))
    if R > 500 or R < 200: con.append(line('V/L^3 =', R, ' вне диапазона 200 ... 500'))
    rows, res = [], []
    for i in range(9):
        VL = f32(f32(0.7) + i * f32(0.1))
        Cr = f32(poly(i, Cp, R) / 1000)
        vs = f32(VL * f32(math.sqrt(Lft)))
        vms = f32(vs * knot)
        Re = f32(vms * L / nu)
        Cf = f32(f32(0.075) / (f32(math.log10(Re)) - 2) ** 2)
        CA = f32(0.0004)
        Rf = f32(mul(Cf + CA, rho, vms, vms) / 2 * S)
        Fn = f32(vms / f32(math.sqrt(L * g)))
        Ct = f32(Cf + CA + Cr)
        Rr = f32(mul(rho, Cr, vms, vms) / 2 * S)
        Rt = f32(mul(rho, Ct, vms, vms) / 2 * S)
        con.append(line('V/sqrt(Lft)    Vs     Vms     Re     Cfo      Cr      Ct'))
        con.append(line(VL, vs, vms, f32(Re * f32(1e-6)), f32(Cf * 1000), f32(Cr * 1000), f32(Ct * 1000)))
        con.append(line('Rf,Rr,Rt [kN]  =', f32(Rf / 1000), f32(Rr / 1000), f32(Rt / 1000)))
        lbf = lambda f: f32(f * f32(2.204) / g)
        con.append(line('Rf,Rr,Rt [lbf] =', lbf(Rf), lbf(Rr), lbf(Rt)))
        con.append(line('Pe [kW],[hp]   =', f32(vms * Rt / 1000), f32(vms * Rt / 1000 / f32(0.736))))
        row = [vs, Fn, f32(Re / 1e8), f32(Rf / 1000), f32(Rr / 1000), f32(Rt / 1000)]
        rows.append(row)
        if mode == 'data':
            res.append(record([vs, vms] + row[1:] + [f32(vms * row[5])]))
    if mode == 'task':
        V1, V2, V3 = v[12], v[13], v[14]
        dv = f32((V2 - V1) / 8)
        vk = [f32(V1 + k * dv) for k in range(8)] + [V2, V3]
        x = [r[0] for r in rows]
        for V in vk:
            q = [sfinex1(x, [r[c] for r in rows], V) for c in range(1, 6)]
            vms = f32(V * knot)
            res.append(record([V, vms] + q + [f32(vms * q[4])]))
    return ''.join(res), ''.join(con)

if __name__ == '__main__':
    mode, inp, res_path, con_path = sys.argv[1:5]
    values = [float(t) for t in re.split(r'[\s,]+', open(inp).read().strip())]
    res, con = run(mode, values[:7 if mode == 'data' else 15])
    open(res_path, 'w', newline='').write(res)
    open(con_path, 'wb').write(con.encode('cp866'))
