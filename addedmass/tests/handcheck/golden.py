# The hand checks of the added-mass program against its golden files (the
# ctest test handcheck.addedmass): the input listing, the result file of a
# hand-made table, and the whole three-station task in deep water and at a
# finite depth over a sloping bottom.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools'))
from goldencheck import Check, outputs  # noqa: E402

# Script and arguments, golden file.
RUNS = [
    (['listing.py'], 'report_listing.utf8.txt'),
    (['outa.py'], 'report_outa.txt'),
    (['e2e.py', '1000', '0'], 'report_e2e_deep_OUTA.txt'),
    (['e2e.py', '3', '2'], 'report_e2e_finite_OUTA.txt'),
]

check = Check()
for (command, golden), out in zip(RUNS, outputs(*[[os.path.join(HERE, c[0])] + c[1:] for c, _ in RUNS], cwd=HERE)):
    check.compare(golden, out, os.path.join(DATA, golden))
check.done()
