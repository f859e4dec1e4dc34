#!/usr/bin/env python3
"""Hand computation of the Bunkov program's result records at FnD 1, 2, 3 and
4, written apart from the program: at those speeds every series curve is
read at a sample value of the series (BSERTAB.hpp, kTelling), so the records
follow from the sample values and the correction table (DEPSCF.hpp) alone.

Every value is rounded to a 32-bit float where the program stores it; the
records are edited with G12.4. Prints the records of the hulls of the test
BunkovTelling.RecordsAtWholeFroudeNumbers (program order of the input).

    python3 planing/bunkov/tests/handcheck/telling_records.py
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "..", "..", "src")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools"))
from qvsingle import G, sfinex1, f32 as f  # noqa: E402

HULLS = [
    # L, B, unused, D, Xd, Btr, Beta, S, rho, nu
    ("12-m craft, S = 0", [12.0, 3.2, 0.0, 18.0, 5.1, 2.8, 17.0, 0.0, 1025.0, 1.19e-6]),
    ("20-m craft, S = 15", [20.0, 4.6, 7.0, 60.0, 7.4, 4.1, 13.0, 15.0, 1025.0, 1.19e-6]),
]


def floats(text):
    return [f(float(v)) for v in re.findall(r"-?\d+(?:\.\d+)?(?:[eE]-?\d+)?(?=f)", text)]


def read_tables():
    dep = open(os.path.join(SRC, "DEPSCF.hpp")).read()
    body = dep[re.search(r"kDepscf\[\w*\]\[kDepsNodes\] = \{", dep).start():]
    rows = [floats(line.split("//")[0]) for line in body.splitlines()[1:] if line.strip().startswith("{")]
    assert len(rows) == 14 and all(len(r) == 7 for r in rows)
    bs = open(os.path.join(SRC, "BSERTAB.hpp")).read()
    body = bs[bs.index("kTelling[kQuantities]"):]
    body = body[:body.index("};")]
    cells = [floats(line.split("//")[0]) for line in body.splitlines() if "// group" in line]
    assert len(cells) == 36 and all(len(c) == 6 for c in cells)
    tell = [[[cells[q * 9 + g * 3 + c] for c in range(3)] for g in range(3)] for q in range(4)]
    return rows, tell


def records(inp, dep, tell):
    L, B, _, D, Xd, Btr, Beta, S, rho, nu = [f(v) for v in inp]
    g = f(9.81)
    cdser = [f(0.427), f(0.598), f(0.854)]
    W = f(D * g * 1000)
    vol = f(D * 1000 / rho)
    Cd = f(W / (rho * g) / (B * B * B))
    LB, XdL = f(L / B), f(Xd / L)
    vol3 = f(math.pow(vol, f(0.33333)))
    S = f(vol3 * vol3) if S == 0 else S          # reference area vol^(2/3)
    sq = f(math.sqrt(f(g * vol3)))
    m = f(B / f(0.56))
    Dm = f(D / (m * m * m))
    Sm = f(S / (m * m))
    Wm = f(Dm * g * 1000)
    d = [f(XdL - f(0.4)), f(Cd - f(0.598)), f(LB - f(5.25)), f((Beta - f(15.5)) / f(57.3))]
    x, c, a, b = d
    terms = [x, c, a, b, x * x / 2, c * c / 2, a * a / 2, b * b / 2, x * c, x * a, x * b, c * a, c * b, b * a]
    nodes = [f(1.5 + 0.5 * k) for k in range(7)]
    deps = []
    for k in range(7):
        s = 0.0
        for j in range(14):
            s = f(s + dep[j][k] * terms[j])
        deps.append(s)
    out = []
    for fnd in (1.0, 2.0, 3.0, 4.0):
        col = int(fnd)  # column of the sample values: 0 first point, 1..5 FnD 1..5
        vms = f(fnd * sq)
        vs = f(vms / f(0.51444))
        qv = []
        for q in range(4):
            at_cd, par = [], []
            for grp in range(3):
                v = [tell[q][grp][cc][col] for cc in range(3)]
                at_cd.append(sfinex1(cdser, v, Cd))
                par.append(sfinex1(cdser, v, cdser[1]))
            qv.append((sfinex1(cdser, at_cd, Cd), sfinex1(cdser, par, cdser[1])))
        (eps, eps0), (llc, llc0), (omv, omv0), (fi, fi0) = qv
        depsf = sfinex1(nodes, deps, fnd)
        rm = f((eps0 + depsf / 10) * Wm)
        lcm, lcs = f(llc0 * f(2.94)), f(llc0 * L)
        omm = f(omv0 * Sm)
        vm = f(vms / f(math.sqrt(m)))
        cmo = f(2 * rm / (f(1020) * vm * vm * omm))
        rem, re_ = f(vm * lcm / f(1.15e-6)), f(vms * lcs / nu)
        cfom = f(0.075 / (f(math.log10(rem)) - 2) ** 2)
        cfo = f(0.075 / (f(math.log10(re_)) - 2) ** 2)
        co = f(cmo - cfom)
        cm = f(cfo + co + f(0.00015))
        q = f(rho * vms * vms / 2 * S * omv)
        rf, rr, rt = f(cfo * q), f(co * q), f(cm * q)
        out.append("".join(G(12, 4, v) for v in (vs, fnd, fi, f(rf / 1000), f(rr / 1000), f(rt / 1000))))
    return out


def main():
    dep, tell = read_tables()
    for name, inp in HULLS:
        print(name)
        for r in records(inp, dep, tell):
            print(repr(r))


if __name__ == "__main__":
    main()
