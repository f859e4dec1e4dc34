# Three-point table interpolation as the method describes it: one point gives
# its ordinate; below the first abscissa (or two points) the first chord;
# above the last the last chord; on the first and last intervals one
# parabola; inside, the mean of the two parabolas sharing the interval. All in
# double precision, rounded once.
from f32 import f32


def _par(y, x, a, t):
    x0, x1, x2 = x[a], x[a + 1], x[a + 2]
    return (y[a] * ((t - x1) / (x0 - x1)) * ((t - x2) / (x0 - x2)) +
            y[a + 1] * ((t - x0) / (x1 - x0)) * ((t - x2) / (x1 - x2)) +
            y[a + 2] * ((t - x0) / (x2 - x0)) * ((t - x1) / (x2 - x1)))


def sfinex1(y, x, t):
    n = len(y)
    assert len(x) == n
    if n == 1:
        return y[0]
    if not (t >= x[0]) or n == 2:
        return f32(y[0] + (y[1] - y[0]) * (t - x[0]) / (x[1] - x[0]))
    if t > x[-1]:
        return f32(y[-1] + (y[-1] - y[-2]) * (t - x[-1]) / (x[-1] - x[-2]))
    if t <= x[1] or n == 3:
        return f32(_par(y, x, 0, t))
    if t > x[-2]:
        return f32(_par(y, x, n - 3, t))
    for i in range(2, n - 1):
        if x[i - 1] < t <= x[i]:
            return f32((_par(y, x, i - 2, t) + _par(y, x, i - 1, t)) / 2)
    raise ValueError('abscissae')
