# The hand check of the wind-coefficient program against its golden reports
# (the ctest test handcheck.ishercof): wind.py's report of each ship of its
# table against ../data/<ship>.OUT, without writing them.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from goldencheck import Check  # noqa: E402
import wind  # noqa: E402

check = Check()
for name, ship in wind.SHIPS.items():
    records, _ = wind.report(*ship)
    check.compare(name + '.OUT', ''.join(r + '\r\n' for r in records), os.path.join(wind.DATA, name + '.OUT'))
check.done()
