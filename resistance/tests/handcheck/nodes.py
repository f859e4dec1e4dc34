# Finds a speed in knots, written with the fewest decimals, whose Froude
# number in single precision falls exactly on a node: the end-to-end tasks put
# speed 1 (or speed 8) there, so that a residual row checked by hand sits on
# a node. Usage: python3 nodes.py
import math
import os
import struct
import sys

import ships
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32  # noqa: E402
from task import G, KNOT, THIRD6  # noqa: E402


def next_float(x, up=True):
    b = struct.unpack('<I', struct.pack('<f', x))[0]
    b = b + 1 if (x >= 0) == up else b - 1
    return struct.unpack('<f', struct.pack('<I', b))[0]


def shortest(x):
    for d in range(0, 10):
        s = '%.*f' % (d, x)
        if f32(float(s)) == x:
            return s


def land(name, target, by_volume):
    v = ships.values(name)
    if by_volume:
        d = f32(math.sqrt(G * f32(v[9]) ** THIRD6))
    else:
        d = f32(math.sqrt(G * f32(v[3])))
    s = f32(target * d / KNOT)
    lo = hi = s
    found = []
    for _ in range(200):
        for c in (lo, hi):
            if f32(f32(c * KNOT) / d) == f32(target):
                found.append(shortest(c))
        lo, hi = next_float(lo, False), next_float(hi, True)
    return min(found, key=len) if found else None


if __name__ == '__main__':
    for name, target, vol in (('series10', 1.0, True), ('series11', 1.2, True), ('series12', 0.6, True),
                              ('series13', 1.0, True), ('series14_one_hull', 1.0, True),
                              ('series19_one_hull', 1.0, False)):
        print(name, target, land(name, target, vol))
