"""Single precision and number editing for the independent hand-check scripts
beside the tests (pure Python, no packages): rounding to a 32-bit float, the
three-point table interpolation with end chords, the fields Fw.d, Ew.d, Gw.d
and Iw, and the free-format records of the wide and the narrow kind.

Values are rounded for printing from their exact binary value, an exact tie
away from zero; a value that rounds to zero is written without a minus sign;
a field too narrow for its value is filled with asterisks, after its leading
zero ("0.5" as ".5") has been dropped where that makes it fit.
"""
import struct
from decimal import Decimal, ROUND_HALF_UP, localcontext

_f = struct.Struct('<f')


def f32(x):
    """x (a number or its decimal text) rounded to the nearest 32-bit float
    (ties to even), as storing it does."""
    return _f.unpack(_f.pack(float(x)))[0]


# ---- three-point interpolation with end chords ---------------------------
def sfinex1(x, y, xx):
    """The table y over the ascending abscissae x at xx: one point gives its
    ordinate; below the first abscissa (or at a NaN argument), or with two
    points, the first chord; above the last abscissa the last chord; on the
    first and the last interval (or with three points) one parabola; inside,
    the mean of the two parabolas through the interval. Evaluated in double
    precision and rounded once."""
    n = len(x)
    if n == 1:
        return f32(y[0])

    def parab(i):
        s = 0.0
        for j in (i, i + 1, i + 2):
            t = y[j]
            for m in (i, i + 1, i + 2):
                if m != j:
                    t *= (xx - x[m]) / (x[j] - x[m])
            s += t
        return s
    if not xx >= x[0] or n == 2:
        return f32(y[0] + (y[1] - y[0]) * (xx - x[0]) / (x[1] - x[0]))
    if xx > x[-1]:
        return f32(y[-1] + (y[-1] - y[-2]) * (xx - x[-1]) / (x[-1] - x[-2]))
    if xx <= x[1] or n == 3:
        return f32(parab(0))
    if xx > x[-2]:
        return f32(parab(n - 3))
    for i in range(2, n - 1):
        if x[i - 1] < xx <= x[i]:
            return f32((parab(i - 2) + parab(i - 1)) / 2)
    raise ValueError('abscissae do not ascend')


# ---- fields ---------------------------------------------------------------
def _place(w, body, zero_at=None):
    """body right-justified in w columns; without its leading zero (at index
    zero_at) when only that makes it fit; else asterisks."""
    if len(body) <= w:
        return body.rjust(w)
    if zero_at is not None and len(body) - 1 <= w:
        return (body[:zero_at] + body[zero_at + 1:]).rjust(w)
    return '*' * w


def _quantize(x, exponent):
    """The exact value of x rounded to a multiple of 10^exponent."""
    with localcontext() as c:
        c.prec = 1000
        return Decimal(x).quantize(Decimal(1).scaleb(exponent), rounding=ROUND_HALF_UP)


def _significant(ax, p):
    """ax > 0 rounded to p significant digits: their string, and the exponent
    e of the first (ax ~ d1.d2...dp 10^e)."""
    e = Decimal(ax).adjusted()
    q = _quantize(ax, e - p + 1)
    if q.adjusted() > e:
        e += 1
        q = _quantize(ax, e - p + 1)
    return ''.join(map(str, q.as_tuple().digits)).ljust(p, '0')[:p], e


def F(w, d, x):
    """Fw.d."""
    q = _quantize(x, -d)
    s = format(abs(q), 'f') + ('.' if d == 0 else '')
    negative = x < 0 and q != 0
    zero_at = (1 if negative else 0) if d > 0 and s.startswith('0.') else None
    return _place(w, ('-' if negative else '') + s, zero_at)


def I(w, v):
    """Iw."""
    return _place(w, '%d' % v)


def E(w, d, x, scale=0):
    """Ew.d: 0.d1...dd E+xx, or with scale 1 d1.d2...dd E+xx (d digits in
    all, d + 1 with scale 1)."""
    digits = d + scale
    ax = abs(x)
    if ax == 0:
        ds, e10 = '0' * digits, 0
    else:
        ds, e = _significant(ax, digits)
        e10 = e + 1 if scale == 0 else e
    sign = '-' if x < 0 and ds.strip('0') else ''
    zero_at = None
    if scale == 0:
        zero_at = len(sign)
        body = sign + '0.' + ds
    else:
        body = sign + ds[0] + '.' + ds[1:]
    ae = abs(e10)
    if ae <= 99:
        body += 'E%s%02d' % ('-' if e10 < 0 else '+', ae)
    elif ae <= 999:
        body += '%s%03d' % ('-' if e10 < 0 else '+', ae)
    else:
        return '*' * w
    return _place(w, body, zero_at)


def G(w, d, x, scale=0):
    """Gw.d: the fixed form with d significant digits and four blanks for
    0.1 <= |x| < 10^d (after rounding), else Ew.d with the scale."""
    if x == 0:
        body, zero_at = '0.' + '0' * (d - 1), (0 if d > 1 else None)
    else:
        ds, e = _significant(abs(x), d)
        if e < -1 or e > d - 1:
            return E(w, d, x, scale)
        before = e + 1
        sign = '-' if x < 0 else ''
        body = sign + (ds[:before] if before else '0') + '.' + ds[before:]
        zero_at = len(sign) if before == 0 else None
    field = _place(w - 4, body, zero_at)
    return '*' * w if field.startswith('*') else field + '    '


# ---- free-format records ----------------------------------------------------
def list_real(x, wide):
    """A real of a free-format record: G15.8 (wide kind) or G14.7 (narrow),
    one digit before the point in the exponent form."""
    return G(15, 8, x, 1) if wide else G(14, 7, x, 1)


def free(*items, wide=False):
    """A free-format record without its line end: a blank, then the items,
    one blank between two of them but none between two texts; texts as they
    stand, integers I11, reals as list_real."""
    out, prev_text = ' ', None
    for it in items:
        text = isinstance(it, str)
        if prev_text is not None and not (text and prev_text):
            out += ' '
        out += it if text else I(11, it) if isinstance(it, int) else list_real(it, wide)
        prev_text = text
    return out
