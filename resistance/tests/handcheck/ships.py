# The end-to-end tasks of series 10 to 15 and 19: the values of each task
# file "ostdat.tmp" (C(1..30), then the 15 sea-state values, all 0: the
# sea-margin coefficient is the user's, C(17) = 1.1).
BASE = {1: 1, 2: 1, 12: 1025, 13: 1.19, 14: 0.2, 17: 1.1, 25: 1, 26: 1, 27: 1, 28: 1}

# Hulls (C(3) L, C(4), C(5) B, C(6) T, C(7), C(8) S, C(9) V, C(10) Cb, C(11) Cp).
def hull(L, B, T, xc, S, V, cb, cp):
    return {3: L, 4: L, 5: B, 6: T, 7: xc, 8: S, 9: V, 10: cb, 11: cp}

BOAT10 = hull(30, 6, 1.6, -0.5, 170, 100, 0.347, 0.6)
BOAT11 = hull(40, 6.5, 1.8, -0.6, 260, 180, 0.385, 0.62)
BOAT12 = hull(25, 5, 1.4, -1.6, 120, 60, 0.343, 0.6)
BOAT13 = hull(50, 5, 1.7, -0.5, 280, 150, 0.353, 0.6)
CAT14 = hull(40, 2.8, 1.2, -0.8, 150, 42, 0.313, 0.6)
CAT19 = hull(30, 2.5, 1.25, -0.6, 110, 51.5, 0.55, 0.65)

# Speeds C(18), C(21), C(22): speed 1 (or 8) chosen to fall on a node of the
# Froude number in single precision (see nodes.py).
TASKS = {
    'series10': {**BOAT10, **{24: 10, 18: 13.116835, 21: 30, 22: 35}},
    'series11': {**BOAT11, **{24: 11, 18: 17.360239, 21: 26, 22: 29}},
    'series12': {**BOAT12, **{24: 12, 18: 7.227791, 21: 28, 22: 32}},
    'series13': {**BOAT13, **{24: 13, 18: 14.033874, 21: 40, 22: 45}},
    'series14_one_hull': {**CAT14, **{24: 14, 18: 11.351084, 21: 22, 22: 25, 29: 4}},
    'series14_two_hulls': {**CAT14, **{24: 14, 18: 11.351084, 21: 22, 22: 25, 28: 2, 29: 4}},
    'series15_one_hull': {**CAT14, **{24: 15, 18: 10, 21: 20, 22: 22, 29: 10, 30: 0.3}},
    'series15_two_hulls': {**CAT14, **{24: 15, 18: 10, 21: 20, 22: 22, 27: 2, 29: 10, 30: 0.3}},
    'series15_three_hulls': {**CAT14, **{24: 15, 18: 10, 21: 20, 22: 22, 27: 3, 29: 10, 30: 0.3}},
    'series19_one_hull': {**CAT19, **{24: 19, 18: 14, 21: 33.346992, 22: 50, 29: 6}},
    'series19_two_hulls': {**CAT19, **{24: 19, 18: 14, 21: 33.346992, 22: 50, 28: 2, 29: 6}},
}


def values(name):
    v = dict(BASE)
    v.update(TASKS[name])
    return v


def task_text(name):
    v = values(name)
    recs = [repr(v.get(i, 0)) for i in range(1, 31)] + ['0'] * 15
    return ''.join(r + '\r\n' for r in recs)
