# The hand check of the Hollenbach program against its golden files (the
# ctest test handcheck.hollenbach): hollenbach.py on each input of ../data,
# the result file and the console from the echo on.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from goldencheck import Check, result_and_console  # noqa: E402

check = Check()
result_and_console(check, os.path.join(HERE, 'hollenbach.py'), os.path.join(HERE, '..', 'data'), ['single_design', 'single_ballast1', 'twin_bulb', 'twin_nobulb'])
check.done()
