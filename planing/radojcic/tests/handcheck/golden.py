# The hand check of the Radojcic program against its golden files (the ctest
# test handcheck.radojcic): radojcic.py on each input of ../data, the result
# file and the console from the echo on.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from goldencheck import Check, result_and_console  # noqa: E402

check = Check()
result_and_console(check, os.path.join(HERE, 'radojcic.py'), os.path.join(HERE, '..', 'data'), ['sw0', 'sw1'])
check.done()
