# The hand check of the trawler program against its golden files (the ctest
# test handcheck.trawler): rntsp.py on each input of ../data, its result file
# and its console from the echo on.
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from goldencheck import Check, outputs  # noqa: E402

RUNS = [('data', 'ship100ft.dat'), ('data', 'trawler40m.dat'), ('task', 'task100ft.tsk')]

check = Check()
with tempfile.TemporaryDirectory() as tmp:
    outputs(*[[os.path.join(HERE, 'rntsp.py'), mode, os.path.join(DATA, name),
               os.path.join(tmp, name + '.res'), os.path.join(tmp, name + '.con')] for mode, name in RUNS])
    for _, name in RUNS:
        stem = os.path.splitext(name)[0]
        for kind, encoding in (('.res', 'ascii'), ('.con', 'cp866')):
            with open(os.path.join(tmp, name + kind), 'rb') as f:
                check.compare(stem + kind, f.read(), os.path.join(DATA, stem + kind), encoding, encoding)
check.done()
