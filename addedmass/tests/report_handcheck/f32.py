# Single-precision helpers without numpy: f32(x) rounds a double to the
# nearest float (ties to even), as storing into a 32-bit float does.
import struct, math
_p=struct.Struct('<f')
def f32(x):
    return _p.unpack(_p.pack(x))[0]

def F(w,d,x):
    s='%#.*f'%(d,x)  # the point is written also with no decimals
    if s.startswith('-') and float(s)==0: s=s[1:]  # a value that rounds to zero has no sign
    if s.startswith('0.') and len(s)>w: s=s[1:]
    if s.startswith('-0.') and len(s)>w: s='-'+s[2:]
    return '*'*w if len(s)>w else s.rjust(w)
def I(w,v): s='%d'%v; return '*'*w if len(s)>w else s.rjust(w)
def G(w,d,x):
    N=abs(x)
    if N==0: return F(w-4,d-1,x)+'    '
    for s in range(0,d+1):
        if 10**(s-1)-0.5*10**(s-1-d) <= N < 10**s-0.5*10**(s-d):
            return F(w-4,d-s,x)+'    '
    raise Exception
