# The hand check of the sea-margin program against the records its tests
# expect (the ctest test handcheck.seamargin): ke.py's record of each of its
# cases against the "out.txt" record of the same task in the table of
# SeaMarginProgram.KeOfEachTaskAgainstHandCheckedValues (../program_tests.cpp).
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, '..', '..', '..', '..', 'tools'))
from goldencheck import Check  # noqa: E402
import ke  # noqa: E402

# The name of each case of ke.py in the tests' table.
TEST_NAME = {
    'all four terms': 'all four terms',
    'roughness alone': 'roughness alone',
    'waves alone': 'waves alone',
    'wind alone': 'wind alone',
    'shallow water alone': 'shallow water, V^2/h below 10',
    "k' just below 150": "k' just below 150",
    "k' just above 150": "k' just above 150",
    '5.0 m/s': '5.0 m/s',
    'low speed, strong wind': 'low speed in a strong wind',
    'second shallow-water branch': 'shallow water, V^2/h above 10',
    'wind angle 65': 'wind angle 65 degrees',
    'negative wave heading': 'negative wave heading',
    'ship type 11.4': 'ship type 11.4 rounds to 11',
    'ship type 11': 'ship type 11',
    'no waves: Cb and heading unused': 'no waves: Cb and heading not used',
}

with open(os.path.join(HERE, '..', 'program_tests.cpp'), encoding='utf-8') as f:
    source = f.read()
table = source[source.index('TEST(SeaMarginProgram, KeOfEachTaskAgainstHandCheckedValues)'):]
table = table[table.index('const Case cases[] = {'):]
table = table[:table.index('\n  };')]
expected = {}
for case in re.split(r'\n\s*\{"', table)[1:]:
    expected[case[:case.index('"')]] = re.findall(r'"( +[0-9.]+ +)\\r\\n"\}', case)[-1]

have, want = '', ''
for name, extra in ke.CASES:
    have += '%-32s%s\n' % (name, ke.record(ke.ke({**ke.BASE, **extra})[0]))
    want += '%-32s%s\n' % (name, expected.get(TEST_NAME[name], '(no such case in the tests)'))
check = Check()
check.compare_text('Ke of %d tasks' % len(ke.CASES), have, want, 'program_tests.cpp')
check.done()
