# The hand check of the Bunkov program against the records its tests hold
# (the ctest test handcheck.bunkov): telling_records.py against kTellingHulls
# of ../bunkov_tests.cpp, the records at FnD 1 to 4 of each hull.
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from goldencheck import Check, outputs  # noqa: E402

TESTS = os.path.join(HERE, '..', 'bunkov_tests.cpp')

with open(TESTS, encoding='utf-8') as f:
    source = f.read()
table = source[source.index('const TellingHull kTellingHulls[] = {'):]
table = table[:table.index('\n};')]
# The hull's name, then its four records, as the script prints them.
want = ''
for hull in re.split(r'\n    \{"', table)[1:]:
    want += hull[:hull.index('"')] + '\n'
    want += ''.join("'%s'\n" % r for r in re.findall(r'"( {3}[^"]*)"', hull))

check = Check()
(out,) = outputs([os.path.join(HERE, 'telling_records.py')])
check.compare_text('records at FnD 1 to 4', out, want, 'bunkov_tests.cpp kTellingHulls')
check.done()
