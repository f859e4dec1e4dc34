# Checks the golden files of the end-to-end tasks of series 10 to 15 and 19
# (../data/crps5_<task>.ostres.tmp and .console.txt) against the task worked
# independently in single precision (task.py), and prints the residual row
# of each task at two speeds with the steps that form it.
#   python3 check.py           compare every task
#   python3 check.py --inputs  (re)write the task files ../data/crps5_<task>.ostdat.tmp
import os
import sys

import ships
from task import Task, read_task

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')


def path(name, kind):
    return os.path.join(DATA, 'crps5_%s.%s' % (name, kind))


def main():
    if '--inputs' in sys.argv:
        for name in ships.TASKS:
            open(path(name, 'ostdat.tmp'), 'w', newline='').write(ships.task_text(name))
        return 0
    bad = 0
    for name in ships.TASKS:
        text = open(path(name, 'ostdat.tmp'), newline='').read()
        assert text == ships.task_text(name), name
        t = Task(read_task(text)).run()
        for kind, want in (('ostres.tmp', t.ostres()), ('console.txt', t.console)):
            p = path(name, kind)
            have = open(p, 'rb').read().decode('latin-1') if os.path.exists(p) else ''
            if have != want:
                bad += 1
                print('DIFFERS', name, kind)
                for a, b in zip(have.split('\r\n'), want.split('\r\n')):
                    if a != b:
                        print('  golden:', repr(a))
                        print('  worked:', repr(b))
            else:
                print('same   ', name, kind, '(%d records)' % (want.count('\n')))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
