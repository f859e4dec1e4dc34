#!/usr/bin/env python3
"""Independent check of the stopping program's result files.

Recomputes "rvrsres.dat" for a data file and a "resist.dat" from the model's
formulas (32-bit stores, double-precision evaluation, three-point table
interpolation) and the six G13.5 fields, and prints the records with CR LF
line ends, so that a golden file can be compared with it before it is
trusted. The propeller curves are read from stopping/src/PROPCURVES.hpp.

    python3 stopping/tools/check_rvrsres.py rvrsdata.dat resist.dat > expected.dat
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from qvsingle import G, f32, sfinex1  # noqa: E402


def curves():
    text = open(os.path.join(HERE, "..", "src", "PROPCURVES.hpp")).read()
    out = {}
    for kind, k, body in re.findall(r"k(Thrust|Torque)(\d)\[\d+\] = \{(.*?)\n\};", text, re.S):
        pts = re.findall(r"\{(-?[\d.]+)f,\s*(-?[\d.]+)f\}", body)
        out[(kind, int(k))] = ([f32(float(b)) for b, _ in pts], [f32(float(v)) for _, v in pts])
    return out


def numbers(path):
    vals = []
    for line in open(path):
        vals.append([float(t) for t in re.split(r"[ ,\t]+", line.strip()) if t])
    return vals


def main():
    data, resist = sys.argv[1], sys.argv[2]
    lines = numbers(data)
    flat, second = [], None
    for i, l in enumerate(lines):
        flat += l
        if len(flat) >= 17:
            second = [f32(v) for v in lines[i + 1][:6]]
            break
    v = [f32(x) for x in flat[:17]]
    Lpp, b, Tm, vd, Omega, Ro, cv, Dp, PD, AeAo, Zp, w, t, Psn, nnom, Etav, yx = v
    nn, t0, td, dt, Vx, nk = second
    nnom = f32(nnom / 60.0)
    rs = numbers(resist)
    spd = [0.0] + [f32(r[0]) for r in rs[:5]]
    res = [0.0] + [f32(r[1]) for r in rs[:5]]
    spd = [f32(s * f32(0.51444)) for s in spd]
    C = curves()
    pitch = [f32(p) for p in (1.4, 1.2, 1.0, 0.8, 0.6, 0.5)]

    # set-up of the model
    c = f32(Dp * AeAo / 4.0 / f32(0.454))
    ae = f32(0.58)
    Jw = f32(f32(0.032) * Ro * Dp ** 5 * ae * ae * PD * PD / 4.0)
    yx1 = f32((f32(0.125) * (f32(0.3) * 4.0 * c) * Dp ** 3 * (8.0 * Dp * ae - f32(2.4) * c) + yx) / 1000.0)
    J = f32(yx1 + Jw)
    k11 = f32((2.0 * Tm / b) * (f32(0.465) * b / Lpp - f32(0.028)))
    m = f32((k11 + 1.0) * Ro * vd)
    st = {"dir": 1.0, "sign": 1.0, "A1": 0.0, "A2": 0.0, "armed": False}
    RES = [0.0, 0.0]

    def rp(Y):
        V, n = Y
        vA = f32((1.0 - w) * V)
        U = f32(2.1991148) * n * Dp
        beta = f32(f32(57.29) * math.atan2(vA, U))
        cq = [sfinex1(C[("Torque", k)][0], C[("Torque", k)][1], beta) for k in range(1, 7)]
        ct = [sfinex1(C[("Thrust", k)][0], C[("Thrust", k)][1], beta) for k in range(1, 7)]
        cq10 = sfinex1(pitch[::-1], cq[::-1], PD)
        ctv = sfinex1(pitch[::-1], ct[::-1], PD)
        R = sfinex1(spd, res, V) * 1.0
        W = Ro * f32(3.1415925) * f32(0.125) * Dp * Dp * (vA * vA + U * U)
        RES[0] = f32((1.0 - t) * cv * ctv * W * 1.0)
        # the reversal, once the manoeuvre's loop runs: the screw set to -A2,
        # the engine astern for good; the set-up sees the engine stopped
        if nn == 3 and st["armed"] and st["dir"] == 1.0 and n <= st["A1"]:
            Y[1] = -st["A2"]
            st["dir"] = -1.0
            st["sign"] = -1.0
        # engine torque in the sense of n: ahead in mode 1; stopped in mode 2
        # and in mode 3 before the reversal; astern from it on, of the size
        # of max(|n|, A2) at the revolutions the screw is set to
        Qe = 0.0
        if nn == 1:
            Qe = Psn * n / (f32(6.283185) * nnom * nnom) * st["dir"]
        elif nn == 3 and st["dir"] == -1.0:
            Qe = -(Psn * max(abs(Y[1]), st["A2"]) / (f32(6.283185) * nnom * nnom))
        RES[1] = f32(f32(0.1) * cq10 * W * Dp * st["sign"])
        # shaft equation in the sense of n, the propeller torque with its own
        # sign
        return [f32((RES[0] - R) / m), f32((Qe - RES[1] * st["sign"]) / (f32(6.283185) * J))]

    out = []

    def rec(*vals):
        out.append("".join(G(13, 5, f32(x)) for x in vals))

    DY = [0.0, 0.0]
    sign = 1
    if nn == 1:
        Vx = 0.0
        rec(t0, 0, 0, 0, RES[0], RES[1])
        time = f32(t0 + td)
        rec(time, 0, 0, 0, RES[0], RES[1])
        nstart = f32(f32(0.25) * nnom * 60.0)
        s = 0.0
    elif nn in (2, 3):
        V0 = f32(Vx * f32(0.51444))
        Y = [V0, f32(nk / 60.0)]
        DY = rp(Y)
        rec(t0, 0, V0, nk, RES[0], RES[1])
        time = f32(t0 + td)
        d = f32(Vx * td * f32(0.514444))
        if nn == 3:
            DY = rp(Y)
        rec(time, d, V0, nk, RES[0], RES[1])
        if nk != 0:
            Jk = f32((1.0 - w) * Vx * f32(0.51444) * 60.0 / (nk * Dp))
            nstart = f32(Jk * nk)
        else:
            nstart = f32(60.0 * (1.0 - w) * Vx * f32(0.51444) / Dp)
        nk = 200.0
        s = d
        sign = -1 if nn == 3 else 1
    else:
        return
    h = f32(0.02) if dt > f32(0.02) else dt
    Vstop = f32(Vx * f32(0.5144) * f32(0.05))
    st["A1"] = f32(f32(0.375) * nnom)
    st["A2"] = f32(f32(0.25) * nnom)
    st["armed"] = True
    Y = [f32(h * DY[0] + Vx * f32(0.51444)), f32(h * DY[1] + nstart / 60.0)]
    rec(time, s, Y[0], f32(60.0 * Y[1]), RES[0], f32(sign * RES[1]))
    ssum = s
    k = 0
    while True:
        DY = rp(Y)
        k += 1
        time = f32(t0 + td + k * h)
        Y[0] = f32(Y[0] + h * DY[0])
        Y[1] = f32(Y[1] + h * DY[1])
        ssum += h * Y[0]
        s = f32(ssum)
        if nn == 1 and Y[1] > nnom:
            Y[1] = nnom
        if nn == 3:
            Y[1] = max(Y[1], -nnom)
            Y[1] = min(Y[1], nnom)
        rec(time, s, Y[0], f32(60.0 * Y[1]), RES[0], f32(sign * RES[1]))
        if (nn == 1 and Y[1] < st["A2"]) or time >= 7200 or Y[0] < Vstop or s >= nk * Lpp:
            break
    sys.stdout.buffer.write("".join(r + "\r\n" for r in out).encode())


if __name__ == "__main__":
    main()
