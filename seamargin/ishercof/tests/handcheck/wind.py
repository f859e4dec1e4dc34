# Independent single-precision computation of the report "OUT." of the
# wind-coefficient program and of its console lines, from the rules of the
# regression and of the report as written: ratios stored in single
# precision, each coefficient summed left to right in double and stored
# once, range tests against the single-precision bounds.
#
#   python3 wind.py NAME     writes ../data/NAME.OUT (CR LF records), the
#                            golden report of a ship of the table SHIPS
#                            below, and prints its console lines
#   python3 wind.py          every ship of the table
#   python3 wind.py range    console lines and last record of the range cases
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(here, '../../../../tools'))
from qvsingle import f32, F, I, list_real  # noqa: E402
import isherwood_lists as ish  # noqa: E402

# The golden reports of the tests, wherever the script is started from.
DATA = os.path.join(here, '..', 'data')

# name: L, B, AL, AS, AT, S, C, M
SHIPS = {
    'own_data': (180.5, 30.2, 2950.7, 820.4, 700.9, 265.3, 90.1, 3),
    'own_data_m9': (180.5, 30.2, 2950.7, 820.4, 700.9, 265.3, 90.1, 9),
    'typical_as0': (150.0, 22.0, 2000.0, 0.0, 450.0, 210.0, 75.0, 4),
    'typical_s0': (150.0, 22.0, 2000.0, 380.0, 450.0, 0.0, 75.0, 4),
}

# Own data at the bounds of the regression and just outside them (L B AL AS
# AT S C M).
RANGE_CASES = [
    (100, 25, 1230, 300, 275, 150, 50, 2),
    (97.5, 10, 342.224976, 100, 116, 130, 48, 2),
    (150, 25, 2767.6, 400, 500, 230, 75, 3),
    (150, 25, 809.9, 400, 500, 230, 75, 3),
    (150, 25, 1800, 400, 725.1, 230, 75, 3),
    (150, 25, 1800, 400, 274.9, 230, 75, 3),
    (150, 15.38, 1800, 400, 189.2, 230, 75, 3),
    (150, 37.51, 1800, 400, 1125.6, 230, 75, 3),
    (150, 15, 3375, 400, 180, 230, 75, 3),
]


def whole(x):
    return I(6, int(math.trunc(x)))


def report(L, B, AL, AS, AT, S, C, M):
    L, B, AL, AS, AT, S, C = (f32(v) for v in (L, B, AL, AS, AT, S, C))
    M_read = M
    con = [' L,B,AL,AT,AS,Xd,M= ' + ' '.join(list_real(v, False) for v in (L, B, AL, AS, AT, S, C, 0, 0, 0))
           + ' ' + I(11, M)]
    sp = lambda n: ' ' * n  # noqa: E731
    text = lambda t: ' ' + t  # noqa: E731
    # Records 1 to 18: free-format texts (one blank, then the text).
    rec = [text(sp(1)), text('-' * 72), text(sp(1)), text(sp(1)), text(sp(2)),
           text(sp(16) + 'CALCULATION OF WIND COEFFICIENTS OF A SHIP' + sp(14)),
           text(sp(16) + '*' * 42 + sp(14)), text(sp(2)),
           text(sp(20) + 'DATE: 02-12-2011        TIME: 14:47' + sp(17)), text(sp(2)),
           text('-' * 72), text(sp(2)), text(sp(2)), text('INPUT DATA:' + sp(61)),
           text('*' * 11 + sp(61)), text(sp(2)), text('M.V. DAVEDURAV' + sp(58)), text(sp(2))]
    rec.append(' LENGTH OVERALL ................... SLOA : ' + F(6, 2, L) + ' meter')
    rec.append(' BREADTH ............................ BR : ' + F(6, 2, B) + ' meter')
    rec.append(' LATERAL PROJECTED WIND AREA ........ AL : ' + whole(AL) + ' sq. meter')
    rec.append(' LATERAL PROJ. AREA OF SUPERSTRUCTURE AS : ' + whole(AS) + ' sq. meter')
    rec.append(' TRANSVERSE PROJECTED WIND AREA ..... AT : ' + whole(AT) + ' sq. meter')
    rec.append(' LENGTH OF PERIMETER ................. S : ' + F(6, 2, S) + ' meter')
    rec.append(' DISTANCE FROM BOW TO CENTROID ....... C : ' + F(6, 2, C) + ' meter')
    rec.append(' NUMBER OF GROUPS OF MASTS, ETC. ..... M : ' + I(6, M_read))
    rec += [text(sp(2))] * 3
    rec.append(' ' + sp(11) + '....LONG FORCE....   .....LAT FORCE....   ....YAW MOMENT....')
    rec.append(' ' + 'ANGLE OF' + sp(63))
    rec.append(' REL WIND       COEFF    STAND       COEFF    STAND       COEFF    STAND')
    rec.append('  OFF BOW                ERROR                ERROR                ERROR')
    rec.append('    (deg)         (-)      (-)         (-)      (-)         (-)      (-)')
    rec.append(text(sp(2)))
    assert len(rec) == 35

    own = all(v != 0 for v in (AL, AS, AT, S, C))
    err = 0.0
    if own:
        M = min(M, 7)
        con.append(' ' + I(11, M))
        P = [None, f32(2 * AL / (L * L)), f32(2 * AT / (B * B)), f32(L / B), f32(S / L), f32(C / L),
             float(M), f32(AS / AL)]
        con.append(' ' + ' '.join(list_real(P[j], False) for j in (1, 2, 3, 4, 5, 7)))
        if P[1] > f32(0.246) or P[1] < f32(0.072):
            err = 1.0
        if P[2] > f32(2.32) or P[2] < f32(0.88):
            err = 2.0
        if P[3] > f32(9.75) or P[3] < f32(4):
            err = 3.0
        con.append(' ' + list_real(err, False))
    else:
        P = [None] + [f32(v) for v in ish.TYPES[M - 1]]
    if err:
        rec.append(' Errore N ' + list_real(err, False))
        return rec, con
    for q in range(19):
        a = [f32(v) for v in ish.A[q]]
        b = [f32(v) for v in ish.B[q]]
        c = [f32(v) for v in ish.C[q]]
        cx = f32(a[0] + a[1] * P[1] + a[2] * P[2] + a[3] * P[3] + a[4] * P[4] + a[5] * P[5] + a[6] * P[6])
        cy = f32(b[0] + b[1] * P[1] + b[2] * P[2] + b[3] * P[3] + b[4] * P[4] + b[5] * P[5] + b[6] * P[7])
        if AS == 0 and 12 <= q <= 15:
            cy = 0.0
        cn = f32(c[0] + c[1] * P[1] + c[2] * P[2] + c[3] * P[3] + c[4] * P[4] + c[5] * P[5])
        e = [f32(v) for v in ish.ERRORS[q]]
        rec.append(I(9, 10 * q) + F(12, 3, cx) + F(9, 3, e[0]) + F(12, 3, cy) + F(9, 3, e[1])
                   + F(12, 4, cn) + F(9, 4, e[2]))
    return rec, con


if __name__ == '__main__':
    if sys.argv[1:] == ['range']:
        for ship in RANGE_CASES:
            rec, con = report(*ship)
            print(ship, len(rec), 'records')
            print('\n'.join(repr(c) for c in con[1:] + ([rec[-1]] if len(rec) == 36 else [])))
        sys.exit()
    for name in (sys.argv[1:] or SHIPS):
        rec, con = report(*SHIPS[name])
        with open(os.path.join(DATA, name + '.OUT'), 'wb') as f:
            f.write(''.join(r + '\r\n' for r in rec).encode())
        print(name + ':')
        print('\n'.join(repr(c) for c in con))
