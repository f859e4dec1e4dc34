#!/usr/bin/env python3
"""Generates resistance/src/series/series17_tables.hpp, the tables of the
series 17 regression: the base models of its two variants, the Froude-number
grids of its factor curves and the node polynomials of the five factors R1 to
R5 (factor j of a variant is, at every node n of its grid, a polynomial
P_jn(x) in one hull parameter x: L/B, B/T, Cp, beta = Cb/Cp, Xc/L).

The node polynomials are read from the published series, transcribed row by
row into shared/data/series17/series17-polynomials.csv beside the repository
(QV_SERIES17_DATA names another copy):

    # source: <the publication the coefficients were read from>
    variant,factor,node,degree,c0,c1,c2,c3,c4,c5
    1,R1,1,2,6.9794216,-2.2048562,0.1760105
    ...
    1,R3,11,5,7269.6914,-59787.363,197547.52,-326106.12,268259.25,-87800.35
    ...

one row a node polynomial: the variant (1 or 2), the factor (R1 to R5, or
1 to 5), the node (1-based on the factor's grid), the degree and the
coefficients of 1, x, ..., x^degree; the fields after the last coefficient
may be left out or left empty. "#" lines are comments, and one of them must
name the publication. Nothing is invented: without that file the generator
writes the table with only the rows the series is known by when asked to
(--empty), and a task of series 17 is then refused.

Checks, each fatal:
  * the header row; variants 1 and 2, factors R1 to R5, and the nodes of
    each factor's grid (16 for every factor of variant 1; 12, 9, 12, 12, 12
    for R1 to R5 of variant 2): all 137 node polynomials present, each once;
  * the degree of each row exactly that of the structure below, and exactly
    degree + 1 coefficients, each a finite number within the range of a
    32-bit float, the highest non-zero (also as a 32-bit float).
The 11 rows the series is known by (the first node of every factor and node
11 of R3 of variant 1, below) are kept exactly as given; how far the source
lies from them is reported on standard error, and so are the five factors of
the base model at every Froude number the five grids of a variant share
(nearly equal in a sound table: about 1.7 to 2.1 in variant 1 and 1.1 to
1.23 in variant 2 at the first node).

Run by hand, not by the build:
    python3 resistance/tools/gen_series17.py            # from the data
    python3 resistance/tools/gen_series17.py --empty    # the known rows only
(--output FILE writes FILE instead of the committed header.)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from published_table import cxx_float, data_path, f32, fail, number, read_table, run  # noqa: E402

TOOL = "gen_series17"
OUT = os.path.join(HERE, "..", "src", "series", "series17_tables.hpp")
DATA = data_path("QV_SERIES17_DATA", "series17", "series17-polynomials.csv")
HEADER = ["variant", "factor", "node", "degree", "c0", "c1", "c2", "c3", "c4", "c5"]

# Froude-number grids by length, as written in the header: (name, values,
# values a line).
GRIDS = {
    "A": (["0.1", "0.2", "0.24", "0.26", "0.28", "0.3", "0.32", "0.34",
           "0.36", "0.38", "0.4", "0.42", "0.44", "0.46", "0.48", "0.5"], 8),
    "B": (["0.21", "0.23", "0.25", "0.27", "0.29", "0.31", "0.32", "0.33", "0.34", "0.35", "0.36", "0.37"], 6),
    "C": (["0.21", "0.23", "0.25", "0.27", "0.29", "0.31", "0.33", "0.35", "0.37"], 9),
}
# Base models: L/B, B/T, Cp, beta, Xc/L.
BASE = {1: ["3.0", "2.6", "0.6", "0.833", "-0.01"], 2: ["4.25", "2.6", "0.6", "0.833", "-0.01"]}
PARAMETER = ["L/B", "B/T", "Cp", "beta", "Xc/L"]

# Structure: (variant, factor) -> (grid, degree of the node polynomials by
# node: a default and the nodes of other degrees).
STRUCTURE = {
    (1, 1): ("A", 2, {}),
    (1, 2): ("A", 2, {}),
    (1, 3): ("A", 2, {**{n: 3 for n in (6, 7, 8, 9, 10, 12, 14, 15, 16)}, 11: 5, 13: 4}),
    (1, 4): ("A", 2, {9: 3}),
    (1, 5): ("A", 2, {}),
    (2, 1): ("B", 2, {}),
    (2, 2): ("C", 2, {6: 3, 7: 3, 9: 3}),
    (2, 3): ("B", 3, {n: 4 for n in (7, 8, 9, 10)}),
    (2, 4): ("B", 3, {1: 2, 2: 2, 3: 2}),
    (2, 5): ("B", 2, {8: 3, 9: 3, 10: 3}),
}
KEYS = [(v, j) for v in (1, 2) for j in (1, 2, 3, 4, 5)]


def nodes(v, j):
    return len(GRIDS[STRUCTURE[(v, j)][0]][0])


def degree(v, j, n):
    _, default, other = STRUCTURE[(v, j)]
    return other.get(n, default)


ROWS = [(v, j, n) for v, j in KEYS for n in range(1, nodes(v, j) + 1)]
assert len(ROWS) == 137

# The rows the series is known by: variant, factor, node, coefficients of
# 1, x, x^2, ...
KNOWN = """
1 1  1  6.9794216 -2.2048562 0.1760105
1 2  1  3.0912478 -0.5091596 0.0051755
1 3  1  -0.621314 2.221312 3.776864
1 3 11  7269.6914 -59787.363 197547.52 -326106.12 268259.25 -87800.35
1 4  1  26.886559 -64.77859 41.47898
1 5  1  1.4242617 -77.18188 -957.497
2 1  1  -1.1775756 1.458003 -0.2168624
2 2  1  1.7335587 -0.3645248 0.0570339
2 3  1  -4.278559 37.346535 -85.54292 64.25792
2 4  1  0.8038453 0.3997056 0.1275829
2 5  1  1.1895846 1.1084983 110.4013
"""


def known():
    """{(variant, factor, node): [coefficient texts]} of the known rows."""
    out = {}
    for line in KNOWN.strip().splitlines():
        v, j, n, *c = line.split()
        key = (int(v), int(j), int(n))
        assert key in ROWS and len(c) == degree(*key) + 1, line
        out[key] = c
    assert len(out) == 11
    return out


def die(msg):
    fail(TOOL, msg)


def whole(text, lo, hi, what, prefix=""):
    """An integer text lo..hi (prefix optional before it), else fatal."""
    t = text[len(prefix):] if prefix and text.upper().startswith(prefix) else text
    if not t.isdigit() or not lo <= int(t) <= hi:
        die(f"{what} {text!r} is not one of {prefix}{lo} to {prefix}{hi}")
    return int(t)


def row_name(v, j, n):
    return f"variant {v}, R{j}, node {n}"


def read_rows():
    notes, rows = read_table(TOOL, DATA, HEADER, min_fields=4 + 3)
    table = {}
    for line, (v, j, n, deg, *c) in rows:
        v = whole(v, 1, 2, f"row {line}: variant")
        j = whole(j, 1, 5, f"row {line}: factor", prefix="R")
        n = whole(n, 1, nodes(v, j), f"row {line}: variant {v}, R{j}: node")
        key = (v, j, n)
        if key in table:
            die(f"row {line}: {row_name(*key)} is there twice")
        want = degree(*key)
        if deg != str(want):
            die(f"row {line}: {row_name(*key)} has degree {deg!r}; its polynomial is of degree {want}")
        given = [t for t in c if t]
        if c[:want + 1] != given or len(given) != want + 1:
            die(f"row {line}: {row_name(*key)} of degree {want} needs the {want + 1} coefficients of "
                f"1 to x^{want}, and no more; it has {c}")
        for p, t in enumerate(given):
            number(TOOL, t, f"row {line}: {row_name(*key)}, coefficient of x^{p}")
        if f32(given[-1]) == 0.0:
            die(f"row {line}: {row_name(*key)}: the coefficient of x^{want}, {given[-1]}, is zero "
                "(as a 32-bit float); the polynomial would be of a lower degree")
        table[key] = given
    lacking = [k for k in ROWS if k not in table]
    if lacking:
        parts = []
        for v, j in KEYS:
            ns = [str(n) for vv, jj, n in lacking if (vv, jj) == (v, j)]
            if ns:
                parts.append(f"variant {v} R{j} node{'s' if len(ns) > 1 else ''} {', '.join(ns)}")
        die(f"{len(lacking)} of the 137 node polynomials are missing: {'; '.join(parts)}")
    return notes["source"], table


def keep_known(table):
    """Puts the known rows in place; reports the source's departures."""
    worst = (0.0, None)
    for key, c in known().items():
        src = table[key]
        if [float(t) for t in src] != [float(t) for t in c]:
            print(f"{row_name(*key)}: source {' '.join(src)} kept as {' '.join(c)}", file=sys.stderr)
        for p, (s, g) in enumerate(zip(src, c)):
            rel = abs(float(s) - float(g)) / abs(float(g))
            if rel > worst[0]:
                worst = (rel, f"{row_name(*key)}, coefficient of x^{p}")
        table[key] = c
    where = f" ({worst[1]})" if worst[1] else ""
    print(f"largest relative departure of the source from the known rows: {worst[0]:.3g}{where}", file=sys.stderr)


def report_base_model(table):
    """The five factors of each variant's base model at every Froude number
    its grids share: nearly equal in a sound table."""
    for v in (1, 2):
        grids = [GRIDS[STRUCTURE[(v, j)][0]][0] for j in (1, 2, 3, 4, 5)]
        shared = [fr for fr in grids[0] if all(fr in g for g in grids)]
        print(f"variant {v}, base model ({', '.join(f'{p} {x}' for p, x in zip(PARAMETER, BASE[v]))}):",
              file=sys.stderr)
        for fr in shared:
            r = []
            for j, g in zip((1, 2, 3, 4, 5), grids):
                x = float(BASE[v][j - 1])
                c = table[(v, j, g.index(fr) + 1)]
                r.append(sum(float(a) * x ** p for p, a in enumerate(c)))
            spread = f"{max(r) / min(r):.3f}" if min(r) > 0 else "-"
            print(f"  Fr {fr:<4}  R1..R5 {' '.join(f'{f:9.4f}' for f in r)}   largest/smallest {spread}",
                  file=sys.stderr)


def grid_lines(name, values, per_line):
    """A grid array, its values in aligned columns, per_line a line."""
    cells = [cxx_float(x) + "," for x in values]
    width = max(len(s) for s in cells)
    head = f"inline constexpr float kSeries17Grid{name}[{len(values)}] = {{"
    lines = []
    for i in range(0, len(cells), per_line):
        part = cells[i:i + per_line]
        text = " ".join(s.ljust(width) for s in part[:-1]) + (" " if len(part) > 1 else "") + part[-1]
        lines.append((head if i == 0 else " " * len(head)) + text)
    lines[-1] = lines[-1][:-1] + "};"
    return lines


def header(source, table):
    give = known() if table is None else table
    w = []
    w.append("// Series 17: the base models of its two variants, the Froude-number grids of")
    w.append("// its factor curves and the node polynomials of the five factors.")
    w.append("//")
    w.append("// Factor j of a variant is, at every node n of its grid, a polynomial P_jn(x)")
    w.append("// in one hull parameter x (L/B, B/T, Cp, beta = Cb/Cp, Xc/L). The polynomial")
    w.append("// table holds one row a node, in the order variant, factor, node: the degree")
    w.append("// of the polynomial, whether its coefficients are in this build, and the")
    w.append("// coefficients of 1, x, ..., x^5.")
    w.append("//")
    if table is None:
        w.append("// NOT ALL NODE POLYNOMIALS IN THIS BUILD: the published table was not at hand")
        w.append("// when this file was generated. Of the 137 polynomials it carries the 11 the")
        w.append("// series is known by: the first node of every factor and node 11 (Fr = 0.4)")
        w.append("// of R3 of variant 1. The other 126 are marked not supplied; until they are,")
        w.append("// a task of series 17 is refused (CRPS9).")
    else:
        w.append(f"// Source: {source}.")
        w.append("// All 137 polynomials are supplied; the 11 the series is known by (the first")
        w.append("// node of every factor and node 11 of R3 of variant 1) stand exactly as given.")
    w.append("//")
    w.append("// The rows come from shared/data/series17/series17-polynomials.csv beside the")
    w.append("// repository, through the generator, which checks them against the degrees")
    w.append("// of the table's structure and the rows the series is known by.")
    w.append("// GENERATED by resistance/tools/gen_series17.py; do not edit by hand.")
    w.append("#pragma once")
    w.append("")
    w.append("namespace qv::resistance {")
    w.append("")
    w.append("// Froude-number grids (by length) of the factor curves.")
    for name, (values, per_line) in GRIDS.items():
        w += grid_lines(name, values, per_line)
    w.append("")
    w.append("// Base models: L/B, B/T, Cp, beta, Xc/L.")
    for v in (1, 2):
        w.append(f"inline constexpr float kSeries17Base{v}[5] = {{{', '.join(map(cxx_float, BASE[v]))}}};")
    w.append("")
    w.append("struct Series17Row {")
    w.append("  int variant;    // 1 or 2")
    w.append("  int factor;     // j: R1 to R5")
    w.append("  int node;       // n, 1-based on the factor's grid")
    w.append("  int degree;     // degree of P_jn")
    w.append("  bool supplied;  // coefficients present in this build")
    w.append("  float c[6];     // coefficients of 1, x, ..., x^5")
    w.append("};")
    w.append("")
    w.append("inline constexpr bool kGiven = true;")
    w.append("inline constexpr bool kNotSupplied = false;")
    w.append("")
    w.append(f"inline constexpr int kSeries17Rows = {len(ROWS)};")
    w.append("")
    w.append("inline constexpr Series17Row kSeries17[kSeries17Rows] = {")
    w.append("    // v  R  node deg              1, x, x^2, ...")
    for v, j in KEYS:
        w.append(f"    // variant {v}, R{j}, grid {STRUCTURE[(v, j)][0]}")
        for n in range(1, nodes(v, j) + 1):
            c = give.get((v, j, n))
            mark = "kGiven," if c else "kNotSupplied,"
            coefs = ", ".join(map(cxx_float, c)) if c else ""
            w.append(f"    {{{v}, {j}, {n:2}, {degree(v, j, n)}, {mark:<13} {{{coefs}}}}},")
    w.append("};")
    w.append("")
    w.append("}  // namespace qv::resistance")
    return "\n".join(w) + "\n"


def build():
    source, table = read_rows()
    keep_known(table)
    report_base_model(table)
    return header(source, table)


def main():
    run(OUT, build, lambda: header(None, None), __doc__)


if __name__ == "__main__":
    main()
