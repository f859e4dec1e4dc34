"""Single-precision helpers of the hand-check scripts of the planing-hull
programs (pure Python, no packages): rounding to a 32-bit float, the
three-point table interpolation with end chords, G editing and the narrow
free-format real of the console. Values are rounded for printing from the
exact binary value, ties half away from zero."""
import math, struct
from decimal import Decimal, ROUND_HALF_UP

_f = struct.Struct('<f')
def f32(x):
    return _f.unpack(_f.pack(x))[0]

# ---- three-point interpolation with end chords -------------------------
def sfinex1(x, y, xx):
    n = len(x)
    if n == 1: return f32(y[0])
    def line(i, j): return y[i] + (y[j] - y[i]) * (xx - x[i]) / (x[j] - x[i])
    def parab(i):
        s = 0.0
        for j in (i, i + 1, i + 2):
            t = y[j]
            for m in (i, i + 1, i + 2):
                if m != j: t *= (xx - x[m]) / (x[j] - x[m])
            s += t
        return s
    if xx < x[0] or n == 2: return f32(line(0, 1))
    if xx > x[-1]: return f32(y[-1] + (y[-1] - y[-2]) * (xx - x[-1]) / (x[-1] - x[-2]))
    if xx <= x[1] or n == 3: return f32(parab(0))
    if xx > x[-2]: return f32(parab(n - 3))
    i = next(k for k in range(2, n - 1) if x[k - 1] < xx <= x[k])
    return f32((parab(i - 2) + parab(i - 1)) / 2)

# ---- printing: G editing and narrow free-format reals ------------------
def _round(x, decimals):
    return Decimal(x).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
def _sig(ax, d):
    """Exponent e of ax rounded to d significant digits (10^e <= value < 10^(e+1))."""
    e0 = math.floor(math.log10(ax))
    for e in (e0 - 1, e0, e0 + 1):
        v = _round(ax, d - 1 - e)
        if Decimal(10) ** e <= v < Decimal(10) ** (e + 1): return e
    raise ValueError(ax)
def _fixed(w, d, x):
    s = str(_round(x, d))
    if s.startswith('-') and Decimal(s) == 0: s = s[1:]
    if len(s) > w and s.startswith('0.'): s = s[1:]
    if len(s) > w and s.startswith('-0.'): s = '-' + s[2:]
    return '*' * w if len(s) > w else s.rjust(w)
def _expo(w, x, digits, scale):
    """Exponent form: `scale` digits before the point, `digits` in all."""
    ax = abs(x)
    e = _sig(ax, digits)
    m = _round(Decimal(ax).scaleb(scale - 1 - e), digits - scale)
    s = ('-' if x < 0 else '') + str(m) + 'E%+03d' % (e + 1 - scale)
    if len(s) > w and scale == 0: s = s.replace('0.', '.', 1)
    return '*' * w if len(s) > w else s.rjust(w)
def G(w, d, x, scale=0):
    if x == 0: return _fixed(w - 4, d - 1, 0.0) + '    '
    e = _sig(abs(x), d)
    if e < -1 or e > d - 1: return _expo(w, x, d + scale, scale)
    return _fixed(w - 4, d - 1 - e, x) + '    '
def free(*items):
    """A narrow free-format record: texts as they stand, reals G14.7 with one
    digit before the point in exponent form."""
    out, prev_text = ' ', None
    for it in items:
        text = isinstance(it, str)
        if prev_text is not None and not (text and prev_text): out += ' '
        out += it if text else G(14, 7, it, 1)
        prev_text = text
    return out
