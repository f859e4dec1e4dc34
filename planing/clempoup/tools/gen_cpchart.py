#!/usr/bin/env python3
"""Generates planing/clempoup/src/CPCHART.hpp, the digitised Clement-Pope
planing-hull charts: for each of three hull families an A chart (x = IN4/IN3,
key = trim angle TAU, value Z1), a C chart (x = TAU, key = Q, value Z3) and
ten B charts, one a trim angle 1.0 to 5.5 (x = U, key = Q, value Z2, the
resistance per unit weight); with the family nodes 5, 10, 15 and the
trim-angle column of the result file.

Source: E. P. Clement and J. D. Pope, "Stepless and stepped planing hulls:
graphs for performance prediction and design", David Taylor Model Basin,
1961, digitised point by point into
shared/data/clement-pope/clement-pope-charts.csv beside the repository
(QV_CLEMENT_POPE_DATA names another copy):

    # source: <the publication and the figures the points were read from>
    # B-chart abscissa: <what x of the B charts is: the weight in thousands of pounds>
    chart,family,tau,key,x,value
    A,1,,1.0,0.373,0.8658
    B,1,1.0,0.3,1,0.416
    ...

one row a point (tau only for a B chart); "#" lines are comments. The
program reads the B charts at the craft's weight in thousands of
pounds-force, so the data must say that its B-chart abscissa is that.

Checks, each fatal: the header and the two named comments; every chart's
point count, its curves (keys, in order) and their point counts; the
abscissa grid of every B-chart curve (1, 1.5, 2, 3, 4, 6, 8, 10, 15, 20, 30,
40, 60, 80, 100; without 1.5 in the family-1 charts for TAU 1.0 and 1.5; with
5.0 added in the curve of key 2.0 of the family-1 chart for TAU 2.0);
ascending abscissae; the range of abscissae and values of each chart; B-chart
values falling from each curve to the next at every abscissa. The sample
points below are kept exactly as given; how far the source lies from them is
reported on standard error.

Run by hand, not by the build:
    python3 planing/clempoup/tools/gen_cpchart.py            # from the data
    python3 planing/clempoup/tools/gen_cpchart.py --empty    # no charts
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from published_table import cxx_float as cxx, data_path, f32, fail, number, read_table, run  # noqa: E402

TOOL = "gen_cpchart"
OUT = os.path.join(HERE, "..", "src", "CPCHART.hpp")
DATA = data_path("QV_CLEMENT_POPE_DATA", "clement-pope", "clement-pope-charts.csv")

TAUS = ["1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5"]
A_KEYS = TAUS + ["6.0", "6.5"]
C_KEYS = ["0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2", "1.3", "1.4", "1.5",
          "1.6", "1.7", "1.8", "1.9", "2.0", "2.1", "2.2", "2.3"]
B_GRID = ["1", "1.5", "2", "3", "4", "6", "8", "10", "15", "20", "30", "40", "60", "80", "100"]

# A and C charts: family -> (points, points per run, x range, value range).
A_CHARTS = {
    1: (48, 4, ("0.34", "2.814"), ("0.7588", "0.8658")),
    2: (60, 5, ("0.397", "2.746"), ("0.7508", "0.8667")),
    3: (48, 4, ("0.348", "2.811"), ("0.7437", "0.8647")),
}
C_CHARTS = {  # 5 points for Q up to 1.0, 4 above
    1: (92, ("0.977", "10"), ("0.0062", "0.0198")),
    2: (92, ("0.989", "10.009"), ("0.0056", "0.0181")),
    3: (92, ("0.952", "9.991"), ("0.0051", "0.0165")),
}
# B charts: (family, TAU, points, runs, keys, value range).
B_CHARTS = [
    (1, "1.0", 112, 8, "0.3 0.4 0.5 0.6 0.7 0.8 1.0 1.2", "0.208 .. 0.416"),
    (1, "1.5", 112, 8, "0.3 0.4 0.5 0.6 0.8 1.0 1.2 1.6", "0.135 .. 0.28"),
    (1, "2.0", 121, 8, "0.3 0.4 0.5 0.6 0.8 1.0 1.4 2.0", "0.107 .. 0.219"),
    (1, "2.5", 135, 9, "0.3 0.4 0.5 0.6 0.8 1.0 1.2 1.6 2.2", "0.094 .. 0.186"),
    (1, "3.0", 135, 9, "0.3 0.4 0.5 0.6 0.8 1.0 1.2 1.6 2.2", "0.091 .. 0.168"),
    (1, "3.5", 120, 8, "0.3 0.4 0.5 0.6 0.8 1.0 1.4 2.0", "0.095 .. 0.158"),
    (1, "4.0", 120, 8, "0.3 0.4 0.5 0.6 0.8 1.0 1.4 2.0", "0.102 .. 0.155"),
    (1, "4.5", 105, 7, "0.3 0.4 0.5 0.6 0.8 1.0 2.0", "0.1075 .. 0.154"),
    (1, "5.0", 90, 6, "0.3 0.4 0.5 0.6 1.0 2.0", "0.1145 .. 0.1545"),
    (1, "5.5", 90, 6, "0.3 0.4 0.5 0.6 1.0 2.0", "0.1225 .. 0.156"),
    (2, "1.0", 75, 5, "0.3 0.4 0.5 0.6 0.8", "0.296 .. 0.503"),
    (2, "1.5", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.184 .. 0.326"),
    (2, "2.0", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.142 .. 0.248"),
    (2, "2.5", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.121 .. 0.207"),
    (2, "3.0", 105, 7, "0.3 0.4 0.5 0.6 0.8 1.0 1.6", "0.112 .. 0.184"),
    (2, "3.5", 105, 7, "0.3 0.4 0.5 0.6 0.8 1.0 1.8", "0.1085 .. 0.171"),
    (2, "4.0", 105, 7, "0.3 0.4 0.5 0.6 0.8 1.0 1.6", "0.1095 .. 0.163"),
    (2, "4.5", 105, 7, "0.3 0.4 0.5 0.6 0.8 1.0 1.6", "0.112 .. 0.159"),
    (2, "5.0", 105, 7, "0.3 0.4 0.5 0.6 0.8 1.0 2.2", "0.115 .. 0.159"),
    (2, "5.5", 90, 6, "0.3 0.4 0.5 0.6 1.0 2.0", "0.12 .. 0.158"),
    (3, "1.0", 60, 4, "0.3 0.4 0.5 0.6", "0.387 .. 0.603"),
    (3, "1.5", 75, 5, "0.3 0.4 0.5 0.6 0.8", "0.232 .. 0.38"),
    (3, "2.0", 75, 5, "0.3 0.4 0.5 0.6 1.0", "0.172 .. 0.283"),
    (3, "2.5", 75, 5, "0.3 0.4 0.5 0.6 1.0", "0.144 .. 0.232"),
    (3, "3.0", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.131 .. 0.203"),
    (3, "3.5", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.124 .. 0.186"),
    (3, "4.0", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.1225 .. 0.175"),
    (3, "4.5", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.1235 .. 0.169"),
    (3, "5.0", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.126 .. 0.166"),
    (3, "5.5", 90, 6, "0.3 0.4 0.5 0.6 0.8 1.0", "0.13 .. 0.166"),
]
B_SHORT_GRID = {(1, "1.0"), (1, "1.5")}        # charts without x = 1.5
B_EXTRA_POINT = ((1, "2.0"), "2.0", "5.0")       # chart, key of the run, added x

# Sample points, kept exactly: chart -> {key: [(x, value), ...]}; for the
# A and C charts the whole curve, for the B charts the points given.
TELLING_RUNS = {
    ("A", 1, None): {"1.0": [("0.373", "0.8658"), ("1.153", "0.8612"), ("1.953", "0.8559"), ("2.814", "0.8502")]},
    ("C", 1, None): {"0.3": [("1.012", "0.0062"), ("3.812", "0.0073"), ("6.673", "0.0083"), ("8.856", "0.0091"),
                             ("9.991", "0.0094")]},
}
TELLING_POINTS = {
    ("B", 1, "1.0"): {"0.3": [("1", "0.416"), ("2", "0.397"), ("3", "0.386"), ("4", "0.379"), ("6", "0.369"),
                              ("8", "0.362"), ("10", "0.357"), ("15", "0.348"), ("20", "0.342"), ("30", "0.333"),
                              ("40", "0.327"), ("60", "0.319"), ("80", "0.313"), ("100", "0.308")]},
    ("B", 3, "1.0"): {"0.3": [("1", "0.603"), ("100", "0.447")]},
    ("B", 1, "2.0"): {"2.0": [("5.0", "0.125")]},
}

FAMILY_NODES = ["5", "10", "15"]
TRIM_COLUMN = ["5.5", "5.0", "4.5", "4.0", "3.5", "3.0", "2.5", "2.0", "1.5", "1.0"]


def die(msg):
    fail(TOOL, msg)


def num(text, what):
    return number(TOOL, text, what)


def match_key(text, keys, what):
    v = num(text, what)
    for k in keys:
        if float(k) == v:
            return k
    die(f"{what}: key {text} is none of {keys}")


def chart_name(c):
    kind, f, tau = c
    return f"{kind} chart of family {f}" + (f" for TAU {tau}" if tau else "")


def read_charts():
    notes, rows = read_table(TOOL, DATA, ["chart", "family", "tau", "key", "x", "value"])
    absc = notes.get("b-chart abscissa", "")
    if not (re.search(r"thousand|1000|10\^3|kip", absc, re.I) and re.search(r"pound|lb", absc, re.I)):
        die("the data must say that the B-chart abscissa is the weight in thousands of pounds "
            f"(a line '# B-chart abscissa: ...'), not {absc!r}")
    b_keys = {(f, tau): keys.split() for f, tau, _, _, keys, _ in B_CHARTS}
    charts = {}
    for n, (kind, fam, tau, key, x, value) in rows:
        if kind not in ("A", "B", "C") or fam not in ("1", "2", "3"):
            die(f"row {n}: chart {kind!r} family {fam!r}")
        f = int(fam)
        if kind == "B":
            tau = match_key(tau, TAUS, f"row {n}: TAU")
            key = match_key(key, b_keys[(f, tau)], f"row {n}: {chart_name((kind, f, tau))}")
        else:
            if tau:
                die(f"row {n}: an {kind} chart has no TAU")
            tau = None
            key = match_key(key, A_KEYS if kind == "A" else C_KEYS, f"row {n}: {chart_name((kind, f, tau))}")
        num(x, f"row {n}: x")
        num(value, f"row {n}: value")
        charts.setdefault((kind, f, tau), {}).setdefault(key, []).append([x, value])
    return notes["source"], absc, charts


def keep_telling(charts):
    worst = 0.0
    for c, runs in TELLING_RUNS.items():
        for key, pts in runs.items():
            src = sorted(charts.get(c, {}).get(key, []), key=lambda p: float(p[0]))
            if len(src) != len(pts):
                die(f"{chart_name(c)}, key {key}: {len(src)} points, the sample curve has {len(pts)}")
            for (sx, sv), (x, v) in zip(src, pts):
                dx, dv = float(sx) - float(x), float(sv) - float(v)
                worst = max(worst, abs(dv))
                if dx or dv:
                    print(f"{chart_name(c)}, key {key}: source ({sx}, {sv}) kept as ({x}, {v})", file=sys.stderr)
            charts[c][key] = [[x, v] for x, v in pts]
    for c, runs in TELLING_POINTS.items():
        for key, pts in runs.items():
            run = charts.get(c, {}).get(key, [])
            for x, v in pts:
                at = [p for p in run if float(p[0]) == float(x)]
                if len(at) != 1:
                    die(f"{chart_name(c)}, key {key}: no point at x = {x}")
                worst = max(worst, abs(float(at[0][1]) - float(v)))
                if float(at[0][1]) != float(v):
                    print(f"{chart_name(c)}, key {key}, x {x}: source {at[0][1]} kept as {v}", file=sys.stderr)
                at[0][1] = v
    print(f"largest departure of the source from the sample values: {worst:.6g}", file=sys.stderr)


def check_chart(c, runs, keys, points, per_run, x_range, v_range, grid=None):
    name = chart_name(c)
    if sorted(runs, key=float) != keys:
        die(f"{name}: curves of keys {sorted(runs, key=float)}, not {keys}")
    total = 0
    for k in keys:
        run = sorted(runs[k], key=lambda p: float(p[0]))
        runs[k] = run
        xs = [float(p[0]) for p in run]
        if any(b <= a for a, b in zip(xs, xs[1:])):
            die(f"{name}, key {k}: abscissae not strictly ascending")
        want = per_run(k)
        if len(run) != want:
            die(f"{name}, key {k}: {len(run)} points, not {want}")
        if grid is not None and xs != [float(g) for g in grid(k)]:
            die(f"{name}, key {k}: abscissae {xs} are not the grid {grid(k)}")
        total += len(run)
    if total != points:
        die(f"{name}: {total} points, not {points}")
    if total > 499:
        die(f"{name}: more than 499 points")
    allx = [f32(p[0]) for k in keys for p in runs[k]]
    allv = [f32(p[1]) for k in keys for p in runs[k]]
    if (min(allx), max(allx)) != (f32(x_range[0]), f32(x_range[1])):
        die(f"{name}: x from {min(allx)} to {max(allx)}, not {x_range[0]} .. {x_range[1]}")
    if (min(allv), max(allv)) != (f32(v_range[0]), f32(v_range[1])):
        die(f"{name}: values from {min(allv)} to {max(allv)}, not {v_range[0]} .. {v_range[1]}")


def check_all(charts):
    expected = {("A", f, None) for f in (1, 2, 3)} | {("C", f, None) for f in (1, 2, 3)} | \
               {("B", f, tau) for f, tau, *_ in B_CHARTS}
    if set(charts) != expected:
        die(f"charts missing: {sorted(map(chart_name, expected - set(charts)))}")
    for f, (points, per, xr, vr) in A_CHARTS.items():
        check_chart(("A", f, None), charts[("A", f, None)], A_KEYS, points, lambda k, per=per: per, xr, vr)
    for f, (points, xr, vr) in C_CHARTS.items():
        c = ("C", f, None)
        check_chart(c, charts[c], C_KEYS, points, lambda k: 5 if float(k) <= 1.0 else 4, xr, vr)
        for k, run in charts[c].items():
            last = float(run[-1][0])
            if (len(run) == 5 and abs(last - 10) > 0.5) or (len(run) == 4 and abs(last - 6.5) > 0.5):
                print(f"{chart_name(c)}, key {k}: last abscissa {last} (about {10 if len(run) == 5 else 6.5} "
                      "expected)", file=sys.stderr)
    for f, tau, points, nruns, keys, vr in B_CHARTS:
        c = ("B", f, tau)
        keys = keys.split()
        assert len(keys) == nruns
        base = [g for g in B_GRID if not ((f, tau) in B_SHORT_GRID and g == "1.5")]

        def grid(k, c=c, base=base):
            if (c[1], c[2]) == B_EXTRA_POINT[0] and k == B_EXTRA_POINT[1]:
                return sorted(base + [B_EXTRA_POINT[2]], key=float)
            return base
        check_chart(c, charts[c], keys, points, lambda k: len(grid(k)), (base[0], base[-1]),
                    tuple(vr.split(" .. ")), grid)
        for lo, hi in zip(keys, keys[1:]):
            a = {float(x): float(v) for x, v in charts[c][lo]}
            for x, v in charts[c][hi]:
                if float(x) in a and not float(v) < a[float(x)]:
                    die(f"{chart_name(c)}: at x = {x} the value does not fall from key {lo} to key {hi}")


def cname(c):
    kind, f, tau = c
    return f"k{kind}{f}" + (f"Tau{tau.replace('.', '')}" if tau else "")


def header(source, absc, charts):
    w = []
    w.append("// CPCHART: the digitised Clement-Pope planing-hull charts, with the family")
    w.append("// nodes and the trim-angle column of the result file.")
    w.append("//")
    if charts is None:
        w.append("// NO CHARTS IN THIS BUILD: the digitised charts were not at hand when this")
        w.append("// file was generated, so kCpchart is null and the program refuses to compute.")
        w.append("// The sample curves below are those the charts are known by; the generator")
        w.append("// keeps them exactly when it builds the charts.")
    else:
        w.append(f"// Source: {source}.")
        w.append(f"// B-chart abscissa: {absc}.")
        w.append("// The sample curves below stand exactly in the charts.")
    w.append("//")
    w.append("// GENERATED by planing/clempoup/tools/gen_cpchart.py; do not edit by hand.")
    w.append("#pragma once")
    w.append("")
    w.append('#include "CHARTSET.hpp"')
    w.append("")
    w.append("namespace qv::clempoup {")
    w.append("")
    w.append("// Family parameter of the results of families 1, 2 and 3.")
    w.append("inline constexpr float kFamilyNode[kFamilies] = {" + ", ".join(map(cxx, FAMILY_NODES)) + "};")
    w.append("// Trim angle of each result record, degrees.")
    w.append("inline constexpr float kTrimColumn[kTrims] = {" + ", ".join(map(cxx, TRIM_COLUMN)) + "};")
    w.append("")
    w.append("// Sample curves and points: abscissa, value.")
    w.append("struct SamplePoint {")
    w.append("  float x, z;")
    w.append("};")
    samples = [("kSampleA1Tau10", "A chart of family 1, key (TAU) 1.0", TELLING_RUNS[("A", 1, None)]["1.0"]),
               ("kSampleC1Q03", "C chart of family 1, key (Q) 0.3", TELLING_RUNS[("C", 1, None)]["0.3"]),
               ("kSampleB1Tau10Q03", "B chart of family 1 for TAU 1.0, key 0.3",
                TELLING_POINTS[("B", 1, "1.0")]["0.3"]),
               ("kSampleB3Tau10Q03", "B chart of family 3 for TAU 1.0, key 0.3: its ends",
                TELLING_POINTS[("B", 3, "1.0")]["0.3"]),
               ("kSampleB1Tau20Q20", "B chart of family 1 for TAU 2.0, key 2.0: its added point",
                TELLING_POINTS[("B", 1, "2.0")]["2.0"])]
    for name, what, pts in samples:
        w.append(f"// {what}")
        w.append(f"inline constexpr SamplePoint {name}[{len(pts)}] = {{"
                 + ", ".join(f"{{{cxx(x)}, {cxx(v)}}}" for x, v in pts) + "};")
    w.append("")
    if charts is None:
        w.append("// No charts: the program says so and computes nothing.")
        w.append("inline constexpr bool kHaveCharts = false;")
        w.append("inline constexpr const ChartSet* kCpchart = nullptr;")
    else:
        order = [("A", f, None) for f in (1, 2, 3)] + [("C", f, None) for f in (1, 2, 3)] + \
                [("B", f, tau) for f in (1, 2, 3) for tau in TAUS]
        for c in order:
            runs = charts[c]
            keys = sorted(runs, key=float)
            n = sum(len(runs[k]) for k in keys)
            w.append("")
            w.append(f"// {chart_name(c)}: {n} points, {len(keys)} curves; one line a curve")
            for part, idx in (("X", 0), ("Key", None), ("Z", 1)):
                w.append(f"inline constexpr float {cname(c)}{part}[{n}] = {{")
                for k in keys:
                    vals = [cxx(k) if idx is None else cxx(p[idx]) for p in runs[k]]
                    w.append("    " + ", ".join(vals) + ",")
                w.append("};")
        w.append("")

        def chart(c):
            n = sum(len(v) for v in charts[c].values())
            return f"{{{n}, {cname(c)}X, {cname(c)}Key, {cname(c)}Z}}"
        w.append("inline constexpr ChartSet kCpchartCharts = {{")
        for f in (1, 2, 3):
            bs = ", ".join(chart(("B", f, tau)) for tau in TAUS)
            w.append(f"    {{{chart(('A', f, None))}, {chart(('C', f, None))}, {{{bs}}}}},")
        w.append("}};")
        w.append("inline constexpr bool kHaveCharts = true;")
        w.append("inline constexpr const ChartSet* kCpchart = &kCpchartCharts;")
    w.append("")
    w.append("}  // namespace qv::clempoup")
    return "\n".join(w) + "\n"


def build():
    source, absc, charts = read_charts()
    keep_telling(charts)
    check_all(charts)
    return header(source, absc, charts)


def main():
    run(OUT, build, lambda: header(None, None, None), __doc__)


if __name__ == "__main__":
    main()
