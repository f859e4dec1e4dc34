# The hand check of the stopping program against its golden files (the ctest
# test handcheck.stopping): stopping/tools/check_rvrsres.py on the ship of
# ../data/ship.dat with each manoeuvre of the program's tests.
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools'))
from goldencheck import Check, outputs  # noqa: E402

# The manoeuvre record (nn t0 t_d dt Vx nk) and its golden "rvrsres.dat".
MANOEUVRES = [
    ('1 0 2 0.05 0 0', 'mode1_nk0.res'),
    ('2 7189.9 10 0.05 15 120', 'mode2_time_limit.res'),
    ('3 7189.9 10 0.02 8 100', 'mode3_reversal.res'),
    ('1 7180 2 0.02 0 1e6', 'mode1_accelerating_to_time_limit.res'),
    ('2 7180 10 0.02 15 120', 'mode2_braking_to_time_limit.res'),
]

check = Check()
with open(os.path.join(DATA, 'ship.dat')) as f:
    ship = f.read()
with tempfile.TemporaryDirectory() as tmp:
    commands = []
    for k, (manoeuvre, _) in enumerate(MANOEUVRES):
        data = os.path.join(tmp, 'rvrsdata%d.dat' % k)
        with open(data, 'w') as f:
            f.write(ship + '  ' + manoeuvre + '\n')
        commands.append([os.path.join(HERE, '..', '..', 'tools', 'check_rvrsres.py'), data,
                         os.path.join(DATA, 'resist.dat')])
    for (manoeuvre, golden), out in zip(MANOEUVRES, outputs(*commands)):
        check.compare(golden + ' (' + manoeuvre + ')', out, os.path.join(DATA, golden))
check.done()
