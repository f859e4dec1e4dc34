# Single precision and the record edits, without numpy: f32(x) rounds a double
# to the nearest float (ties to even), as storing into a 32-bit float does.
import decimal
import struct

_p = struct.Struct('<f')


def f32(x):
    return _p.unpack(_p.pack(x))[0]


def fixed(d, x):
    """x with d decimals, rounded from its exact binary value; a value exactly
    halfway is rounded away from zero, as the program's edits do."""
    q = decimal.Decimal(x).quantize(decimal.Decimal(1).scaleb(-d), rounding=decimal.ROUND_HALF_UP)
    return '%s' % format(q, 'f')


def F(w, d, x):
    """Fw.d: a value that rounds to zero has no sign; asterisks when too wide."""
    s = fixed(d, x)
    if s.startswith('-') and float(s) == 0:
        s = s[1:]
    if s.startswith('0.') and len(s) > w:
        s = s[1:]
    if s.startswith('-0.') and len(s) > w:
        s = '-' + s[2:]
    return '*' * w if len(s) > w else s.rjust(w)


def free_real(x):
    """A real in a free-format record of the wide programs: 8 significant
    digits, fixed form in 11 columns and 4 blanks, or d.dddddddddE+xx in 15."""
    n = abs(x)
    if n == 0:
        return F(11, 7, 0.0) + '    '
    d = 8
    for s in range(0, d + 1):
        if 10 ** (s - 1) - 0.5 * 10 ** (s - 1 - d) <= n < 10 ** s - 0.5 * 10 ** (s - d):
            return F(11, d - s, x) + '    '
    return ('%.8E' % x).rjust(15)


def free_line(*items):
    """One free-format record: a blank, items separated by one blank, no
    blank between two texts; ints in 11 columns."""
    out = ''
    prev_text = False
    for it in items:
        if isinstance(it, str):
            out += it if prev_text else ' ' + it
            prev_text = True
            continue
        prev_text = False
        if isinstance(it, int):
            out += ' ' + ('%d' % it).rjust(11)
        else:
            out += ' ' + free_real(it)
    return out + '\r\n'
