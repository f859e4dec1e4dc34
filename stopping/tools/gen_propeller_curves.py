#!/usr/bin/env python3
"""Generates stopping/src/PROPCURVES.hpp, the twelve four-quadrant propeller
curves of the stopping and reversing program.

Source: the Wageningen B4-70 screw series, four-quadrant open-water
characteristics as 31-term Fourier series in the hydrodynamic pitch angle
beta, for the pitch ratios 1.4, 1.2, 1.0, 0.8, 0.6 and 0.5:
M. F. Roddy, D. E. Hess, W. E. Faller, "Neural network predictions of the
4-quadrant Wageningen propeller series", NSWCCD-50-TR-2006/004, Naval Surface
Warfare Center Carderock, 2006. The coefficients are read from
shared/data/propeller/b4-70-four-quadrant-fourier.csv beside the repository (its header gives
the evaluation rule and the normalisation).

Run by hand, not by the build:
    python3 stopping/tools/gen_propeller_curves.py > stopping/src/PROPCURVES.hpp
The tests run it on the copy of the data in stopping/tests/data and compare
its output with the committed header (tools/check_generated.py --data):
    python3 stopping/tools/gen_propeller_curves.py --data FILE --output FILE

Construction of each curve (thrust CT*, torque 10*CQ*):
  * The five anchor points of each curve (first point, the points near -90,
    0 and +90 degrees, last point) are digitised values of the program's
    curves; they are kept exactly as stored.
  * Abscissae lie on the digitiser's pixel grid that these anchors sit on:
    integer multiples of 360/816 degrees for thrust, half-integer multiples
    of 360/817 degrees for torque, each held as a 32-bit float and printed
    with five decimals.
  * The point count of each curve is fixed. The points between the anchors
    are spread so that the three-point interpolation of the program follows
    the series closely: their density is proportional to a floor plus the
    cube root of the magnitude of the third derivative of the series (the
    error of a quadratic through three points grows with it).
  * Ordinate = Fourier series + piecewise-linear interpolation over beta of
    the residuals (anchor value - series) at the anchors, rounded to three
    decimals like the anchors. So every anchor is reproduced exactly and the
    curve stays smooth between them; away from the anchors the table differs
    from the series by less than the largest residual (0.038) plus rounding.
"""
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Single-precision rounding and the program's three-point interpolation.
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from qvsingle import f32, sfinex1  # noqa: E402
# The published coefficients lie in the shared data folder beside the
# repository; QV_PROPELLER_DATA names another copy.
DATA = os.environ.get("QV_PROPELLER_DATA",
                      os.path.join(HERE, "..", "..", "..", "shared", "data", "propeller",
                                   "b4-70-four-quadrant-fourier.csv"))

PITCH = ["1.4", "1.2", "1.0", "0.8", "0.6", "0.5"]  # series 1 to 6
THRUST_POINTS = [65, 62, 63, 65, 63, 63]
TORQUE_POINTS = [93, 71, 52, 48, 43, 38]

# Anchors (beta in degrees, ordinate) of each series, as the program's curves
# store them: first point, near 0, near +90, near -90, last point.
THRUST_ANCHORS = [
    [("-178.67647", "-0.243"), ("0.44118", "0.312"), ("90", "-0.643"), ("-90.44118", "0.601"), ("179.55882", "-0.247")],
    [("-178.67647", "-0.212"), ("0", "0.276"), ("91.32353", "-0.695"), ("-89.55882", "0.628"), ("179.11765", "-0.219")],
    [("-179.55882", "-0.176"), ("-2.20588", "0.236"), ("91.32353", "-0.754"), ("-90", "0.688"), ("179.11765", "-0.18")],
    [("-179.55882", "-0.128"), ("-0.44118", "0.181"), ("85.58823", "-0.834"), ("-90.44118", "0.759"), ("179.11765", "-0.136")],
    [("-178.67647", "-0.081"), ("0", "0.125"), ("92.20588", "-0.766"), ("-89.55882", "0.838"), ("179.11765", "-0.085")],
    [("-179.11765", "-0.049"), ("0.44118", "0.098"), ("91.32353", "-0.754"), ("-90.88235", "0.906"), ("179.55882", "-0.057")],
]
TORQUE_ANCHORS = [
    [("-178.67809", "-0.622"), ("-1.54223", "0.669"), ("89.22889", "-1.376"), ("-89.66953", "1.504"), ("179.55936", "-0.635")],
    [("-179.11873", "-0.466"), ("0.22032", "0.499"), ("94.07589", "-1.206"), ("-89.66953", "1.117"), ("179.11873", "-0.486")],
    [("-179.55936", "-0.33"), ("0.66095", "0.343"), ("90.99143", "-1.138"), ("-89.22889", "0.954"), ("179.55936", "-0.337")],
    [("-179.11873", "-0.201"), ("-2.4235", "0.214"), ("87.46634", "-0.989"), ("-89.22889", "0.866"), ("178.67809", "-0.208")],
    [("-179.11873", "-0.106"), ("0.66095", "0.125"), ("90.11016", "-0.717"), ("-86.58507", "0.73"), ("179.11873", "-0.126")],
    [("-178.67809", "-0.072"), ("0.22032", "0.085"), ("89.66953", "-0.588"), ("-90.11016", "0.669"), ("179.55936", "-0.085")],
]

THRUST_GRID = (360.0 / 816.0, 0.0)   # step, offset in steps
TORQUE_GRID = (360.0 / 817.0, 0.5)

DENSITY_FLOOR = 0.35  # share of a uniform spacing in the point density


def read_series():
    with open(DATA) as f:
        rows = list(csv.reader(line for line in f if not line.startswith("#")))
    head, rows = rows[0], rows[1:]
    assert head == ["pitch_ratio", "k", "ct_a", "ct_b", "cq_a", "cq_b"], head
    series = {p: {"ct": ([0.0] * 31, [0.0] * 31), "cq": ([0.0] * 31, [0.0] * 31)} for p in PITCH}
    for r in rows:
        s, k = series[r[0]], int(r[1])
        s["ct"][0][k], s["ct"][1][k] = float(r[2]), float(r[3])
        s["cq"][0][k], s["cq"][1][k] = float(r[4]), float(r[5])
    return series


def fourier(coef, beta_deg, scale):
    a, b = coef
    x = math.radians(beta_deg)
    return scale * sum(a[k] * math.cos(k * x) + b[k] * math.sin(k * x) for k in range(31))


def third_derivative(coef, beta_deg, scale):
    a, b = coef
    x = math.radians(beta_deg)
    # d3/dx3 of a cos kx + b sin kx = k^3 (a sin kx - b cos kx), per radian^3
    return scale * sum(k ** 3 * (a[k] * math.sin(k * x) - b[k] * math.cos(k * x)) for k in range(31))


def grid_beta(index, grid):
    step, offset = grid
    return f32((index + offset) * step)


def grid_index(beta, grid):
    step, offset = grid
    i = round(beta / step - offset)
    assert f"{grid_beta(i, grid):.5f}".rstrip("0").rstrip(".") == f"{float(beta):.5f}".rstrip("0").rstrip(".") \
        or abs(grid_beta(i, grid) - float(beta)) < 6e-6, (beta, i)
    return i


def build_curve(coef, scale, anchors, npoints, grid):
    anchors = sorted(anchors, key=lambda a: float(a[0]))
    idx = [grid_index(float(b), grid) for b, _ in anchors]
    lo, hi = idx[0], idx[-1]
    # point density over the grid cells, and its running integral
    dens = {}
    raw = {i: abs(third_derivative(coef, grid_beta(i, grid), scale)) ** (1.0 / 3.0) for i in range(lo, hi + 1)}
    mean = sum(raw.values()) / len(raw)
    for i in range(lo, hi + 1):
        dens[i] = DENSITY_FLOOR * mean + raw[i]
    cum = {lo: 0.0}
    for i in range(lo + 1, hi + 1):
        cum[i] = cum[i - 1] + 0.5 * (dens[i - 1] + dens[i])
    # interior points per segment between anchors, by largest remainder
    free = npoints - len(anchors)
    share = [(cum[idx[j + 1]] - cum[idx[j]]) / cum[hi] * free for j in range(len(idx) - 1)]
    count = [int(s) for s in share]
    for j in sorted(range(len(share)), key=lambda j: share[j] - count[j], reverse=True)[:free - sum(count)]:
        count[j] += 1
    chosen = list(idx)
    for j, m in enumerate(count):
        a, b = idx[j], idx[j + 1]
        picks = []
        for q in range(1, m + 1):
            target = cum[a] + (cum[b] - cum[a]) * q / (m + 1)
            i = min(range(a, b + 1), key=lambda i: abs(cum[i] - target))
            picks.append(i)
        # strictly inside (a, b) and strictly ascending
        for q in range(m):
            picks[q] = max(picks[q], (picks[q - 1] if q else a) + 1)
        for q in reversed(range(m)):
            picks[q] = min(picks[q], (picks[q + 1] if q + 1 < m else b) - 1)
        assert all(a < p < b for p in picks) and len(set(picks)) == m
        chosen += picks
    chosen.sort()
    assert len(chosen) == npoints and len(set(chosen)) == npoints
    # residuals at the anchors, interpolated linearly over beta
    ab = [float(b) for b, _ in anchors]
    res = [float(v) - fourier(coef, float(b), scale) for b, v in anchors]

    def residual(beta):
        for j in range(len(ab) - 1):
            if ab[j] <= beta <= ab[j + 1]:
                return res[j] + (res[j + 1] - res[j]) * (beta - ab[j]) / (ab[j + 1] - ab[j])
        raise ValueError(beta)

    anchor_at = dict(zip(idx, anchors))
    points = []
    for i in chosen:
        if i in anchor_at:
            b, v = anchor_at[i]
            points.append((b, v, True))
        else:
            beta = grid_beta(i, grid)
            value = fourier(coef, beta, scale) + residual(beta)
            points.append((f"{beta:.5f}", f"{value:.3f}", False))
    return points


def fmt_float(text):
    return (text if "." in text else text + ".0") + "f"


def report(name, coef, scale, points):
    """Largest departures of the table from the series (to standard error)."""
    x = [float(b) for b, _, _ in points]
    y = [float(v) for _, v, _ in points]
    node = max(abs(float(v) - fourier(coef, float(b), scale)) for b, v, t in points if not t)
    between = 0.0
    steps = 2000
    for s in range(steps + 1):
        beta = x[0] + (x[-1] - x[0]) * s / steps
        between = max(between, abs(sfinex1(x, y, beta) - fourier(coef, beta, scale)))
    print(f"{name}: {len(points)} points, table vs series at non-anchor points {node:.4f}, "
          f"interpolated curve vs series {between:.4f}, range {min(y):.3f} .. {max(y):.3f}",
          file=sys.stderr)


def main():
    global DATA
    args = sys.argv[1:]
    output = None
    while args:
        if args[0] == "--data" and len(args) > 1:
            DATA, args = args[1], args[2:]
        elif args[0] == "--output" and len(args) > 1:
            output, args = args[1], args[2:]
        else:
            sys.exit(f"usage: {sys.argv[0]} [--data CSV] [--output HEADER]")
    series = read_series()
    out = []
    w = out.append
    w("// Four-quadrant open-water curves of the Wageningen B4-70 screw series at the")
    w("// pitch ratios 1.4, 1.2, 1.0, 0.8, 0.6 and 0.5 (series 1 to 6): thrust")
    w("// coefficient CT* and ten times the torque coefficient, 10*CQ*, over the")
    w("// hydrodynamic pitch angle beta in degrees, CT* = T/W and CQ* = Q/(W*D) with")
    w("// W = 0.5*rho*(vA^2 + (0.7*pi*n*D)^2)*(pi/4)*D^2.")
    w("//")
    w("// Built from the 31-term Fourier series of M. F. Roddy, D. E. Hess and")
    w("// W. E. Faller, \"Neural network predictions of the 4-quadrant Wageningen")
    w("// propeller series\", NSWCCD-50-TR-2006/004, NSWC Carderock, 2006, with the")
    w("// residuals at the digitised anchor points of each curve interpolated")
    w("// linearly over beta, so that the anchors (marked below) stand exactly.")
    w("//")
    w("// GENERATED by stopping/tools/gen_propeller_curves.py; do not edit by hand.")
    w("#pragma once")
    w("")
    w("namespace qv::stopping {")
    w("")
    w("struct CurvePoint {")
    w("  float beta;   // hydrodynamic pitch angle, degrees")
    w("  float value;  // CT* (thrust curves) or 10*CQ* (torque curves)")
    w("};")
    w("")
    w("// Pitch ratio of series 1 to 6.")
    w("inline constexpr float kPitchRatio[6] = {1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.5f};")
    w("inline constexpr int kThrustPoints[6] = {" + ", ".join(map(str, THRUST_POINTS)) + "};")
    w("inline constexpr int kTorquePoints[6] = {" + ", ".join(map(str, TORQUE_POINTS)) + "};")
    for kind, anchors_all, counts, grid, scale, label in (
            ("Thrust", THRUST_ANCHORS, THRUST_POINTS, THRUST_GRID, 1.0, "CT*"),
            ("Torque", TORQUE_ANCHORS, TORQUE_POINTS, TORQUE_GRID, 10.0, "10*CQ*")):
        for s in range(6):
            coef = series[PITCH[s]]["ct" if kind == "Thrust" else "cq"]
            points = build_curve(coef, scale, anchors_all[s], counts[s], grid)
            report(f"{kind} series {s + 1}", coef, scale, points)
            w("")
            w(f"// {kind} curve, series {s + 1}, P/D {PITCH[s]}: beta (deg), {label}")
            w(f"inline constexpr CurvePoint k{kind}{s + 1}[{counts[s]}] = {{")
            for b, v, anchor in points:
                line = f"    {{{fmt_float(b) + ',':<12} {fmt_float(v)}}},"
                w(f"{line:<29}// anchor" if anchor else line)
            w("};")
    w("")
    w("inline constexpr const CurvePoint* kThrustCurve[6] = {kThrust1, kThrust2, kThrust3,")
    w("                                                      kThrust4, kThrust5, kThrust6};")
    w("inline constexpr const CurvePoint* kTorqueCurve[6] = {kTorque1, kTorque2, kTorque3,")
    w("                                                      kTorque4, kTorque5, kTorque6};")
    w("")
    w("}  // namespace qv::stopping")
    text = "\n".join(out) + "\n"
    if output:
        with open(output, "w", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
