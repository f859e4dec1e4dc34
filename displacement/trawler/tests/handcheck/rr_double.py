# How far the single-precision residuary resistance lies from the polynomial
# evaluated wholly in double precision (same stored Cp, R, speeds and ship),
# over the nine series speeds of a few ships:
#
#   python3 rr_double.py
import math
from rntsp import f32, poly, TABLE

SHIPS = [  # L m, Cp, D t, S m2
    (30.48, 0.6, 300.0, 250.0),   # ship100ft.dat
    (40.0, 0.62, 720.0, 460.0),   # trawler40m.dat, the example
    (25.0, 0.55, 110.0, 170.0),
    (35.0, 0.70, 700.0, 370.0),
    (45.0, 0.58, 1000.0, 560.0),
    (60.0, 0.65, 1900.0, 900.0),
]
RHO, NU = 1025.0, 1.188e-6

worst_rel = worst_abs = 0.0
for L, Cp, D, S in SHIPS:
    L, Cp, D, S = f32(L), f32(Cp), f32(D), f32(S)
    Lft = f32(L / f32(0.3048))
    R = f32(D / f32(f32(f32(0.01) * Lft) ** 3))
    rel = ab = 0.0
    for i in range(9):
        VL = f32(f32(0.7) + i * f32(0.1))
        vms = f32(f32(VL * f32(math.sqrt(Lft))) * f32(0.51444))
        cr_s = f32(poly(i, Cp, R) / 1000)
        cr_d = sum(f32(a[i]) * Cp ** m * R ** n for m, n, a in TABLE) / 1000
        rr_s = f32(RHO * cr_s * vms * vms / 2 * S) / 1000
        rr_d = RHO * cr_d * vms * vms / 2 * S / 1000
        rel = max(rel, abs(rr_s - rr_d) / abs(rr_d)); ab = max(ab, abs(rr_s - rr_d))
    print('L %5.2f Cp %.2f R %6.1f: max |dRr| %.3e kN, max rel %.2e' % (L, Cp, R, ab, rel))
    worst_rel = max(worst_rel, rel); worst_abs = max(worst_abs, ab)
print('all: max |dRr| %.3e kN, max rel %.2e' % (worst_abs, worst_rel))
