# The hand checks of the resistance program against its golden files (the
# ctest test handcheck.resistance): check.py for series 10 to 15 and 19, and
# check16_18.py for the tasks of series 16 to 18 that the README lists.
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'tools'))
from goldencheck import Check, outputs  # noqa: E402

# Task, whether its "ostres.tmp" is golden, the golden console or None, and
# whether it runs on the synthetic completion of series 17.
TASKS = [
    ('crps8_series16_variant1', True, 'crps8_series16_variant1.console.txt', False),
    ('crps8_series16_variant2', True, None, False),
    ('crps8_series16_variant3', True, None, False),
    ('crps10_series18_variant1', True, 'crps10_series18_variant1.console.txt', False),
    ('crps10_series18_variant2', True, 'crps10_series18_variant2.console.txt', False),
    ('crps9_series17_variant1', False, 'crps9_series17_synthetic_variant1.console.txt', True),
    ('crps9_series17_variant2', False, 'crps9_series17_synthetic_variant2.console.txt', True),
]

check = Check()
check.script('series 10 to 15 and 19 (check.py)', [os.path.join(HERE, 'check.py')], cwd=HERE)
with tempfile.TemporaryDirectory() as tmp:
    commands = []
    for task, _, _, synthetic in TASKS:
        c = [os.path.join(HERE, 'check16_18.py'), os.path.join(DATA, task + '.ostdat.tmp'),
             '--ostres', os.path.join(tmp, task + '.ostres'), '--console', os.path.join(tmp, task + '.console')]
        commands.append(c + ['--synthetic17'] if synthetic else c)
    outputs(*commands, cwd=HERE)
    for task, ostres, console, _ in TASKS:
        if ostres:
            with open(os.path.join(tmp, task + '.ostres'), 'rb') as f:
                check.compare(task + ' ostres.tmp', f.read(), os.path.join(DATA, task + '.ostres.tmp'))
        if console:
            with open(os.path.join(tmp, task + '.console'), 'rb') as f:
                check.compare(task + ' console', f.read(), os.path.join(DATA, console), 'cp866', 'cp866')
check.done()
