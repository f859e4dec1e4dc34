# The residual row of each end-to-end task at two speeds (speed 1, on a node
# of the Froude number where the task puts it, and speed 5, between nodes),
# worked in double precision from the decimals of the tables and the task,
# with nothing stored in single precision: a check of the formulas apart from
# the roundings. Prints the steps and the difference from the golden row 10
# of "ostres.tmp" (printed with three decimals).
import os
import sys

# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
import qvsingle  # noqa: E402
qvsingle.f32 = lambda x: x  # no single-precision stores below

import ships  # noqa: E402
from task import Task, read_task, kint14, kint15a, kint15b  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')


def golden_row10(name):
    recs = open(os.path.join(DATA, 'crps5_%s.ostres.tmp' % name)).read().split('\n')
    return [float(v) for v in recs[9 + 9].split()]  # records 10.. hold rows 1..24


def main():
    worst = 0.0
    for name in ships.TASKS:
        t = Task(read_task(ships.task_text(name)))
        t.speeds()
        t.method()
        g = golden_row10(name)
        C = t.C
        print(name)
        for i in (1, 5):
            line = '  speed %d: V %.4f kn, v %.6f m/s, Fr %.7f' % (i, t.T[1][i], t.T[2][i], t.T[4][i])
            if t.nsi in (10, 11, 12, 13, 14, 15):
                line += ', psi %.6f, gD %.1f N' % (t.psi(), t.gd())
            if t.nsi in (14, 15):
                line += ', FrV %.7f' % t.frv(i)
            if t.nsi == 14 and C[28] == 2.0:
                line += ', K14 %.6f' % kint14(C[29] / C[3], t.frv(i))
            if t.nsi == 15 and C[27] == 2.0:
                line += ', K15A %.6f' % kint15a(C[29] / C[3], t.T[4][i])
            if t.nsi == 15 and C[27] == 3.0:
                line += ', r3 %.7f' % kint15b(C[30], t.T[4][i])
            d = abs(t.T[10][i] - g[i - 1])
            worst = max(worst, d)
            print(line)
            print('    Cr x1000 worked %.6f, golden %.3f, difference %.4f' % (t.T[10][i], g[i - 1], d))
    print('largest difference %.4f' % worst)
    return 0 if worst < 0.002 else 1


if __name__ == '__main__':
    sys.exit(main())
