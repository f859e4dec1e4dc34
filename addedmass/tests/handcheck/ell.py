# Independent check of the equivalent-ellipsoid records (float32 running sums).
import math, os, sys
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32
def ellsums(A,B,C):
    a2,b2,c2=A*A,B*B,C*C
    h=f32(0.05)
    n=int(100000.0/h)+1
    SA=SB=SC=0.0; t=0.0
    for i in range(n):
        at,bt,ct=a2+t,b2+t,c2+t
        D=f32(math.sqrt(at*bt*ct))
        fa=f32((1.0/at)/D); fb=f32((1.0/bt)/D); fc=f32((1.0/ct)/D)
        SA=f32(SA+fa); SB=f32(SB+fb); SC=f32(SC+fc)
        if t==0.0:
            SA=f32(SA-fa/2); SB=f32(SB-fb/2); SC=f32(SC-fc/2)
        t=f32(t+h)
    return SA,SB,SC,t,n
def ell(A,B,C):
    A,B,C=f32(A),f32(B),f32(C)
    a2,b2,c2=A*A,B*B,C*C
    SA,SB,SC,t,n=ellsums(A,B,C)
    h=f32(0.05)
    print("n",n,"t after loop",t, file=sys.stderr)
    abc=A*B*C
    A0=f32(abc*SA*h); B0=f32(abc*SB*h); C0=f32(abc*SC*h)
    M1=f32(f32(3.1415925)*f32(1.3333334)*1025.0*A*B*C)
    mt=f32(M1/2000); m=f32(M1/2)
    l11=f32(m*A0/(2-A0)); l22=f32(m*B0/(2-B0)); l33=f32(m*C0/(2-C0))
    Ixx=f32((c2+b2)*m/5); Iyy=f32((c2+a2)*m/5); Izz=f32((a2+b2)*m/5)
    def rot(p,q,P0,Q0):
        if p==q: return 0.0
        p2,q2=p*p,q*q; d=p2-q2
        return f32((Q0-P0)*(m/5)*d*d/((q2+p2)*(P0-Q0)+2*d))
    l44=rot(B,C,B0,C0); l55=rot(C,A,C0,A0); l66=rot(A,B,A0,B0)
    k=[f32(l11/m),f32(l22/m),f32(l33/m),f32(l44/Ixx),f32(l55/Iyy),f32(l66/Izz)]
    print("A0 B0 C0", A0,B0,C0, "m",m, file=sys.stderr)
    F=lambda w,d,x: '%*.*f'%(w,d,x)
    recs=[''.join(F(15,3,v) for v in (f32(2*A),f32(2*B),C)), F(15,3,mt)]
    if Izz>1e7: recs+=[repr((Ixx,Iyy,Izz)),repr((l11,l22,l33)),repr((l44,l55,l66))]
    else:
        recs.append(''.join(F(15,1,v) for v in (Ixx,Iyy,Izz)))
        recs.append(''.join(F(15,3,v) for v in (l11,l22,l33)))
        recs.append(''.join(F(15,3,v) for v in (l44,l55,l66)))
    recs.append(''.join(F(15,6,v) for v in k[:3]))
    recs.append(''.join(F(15,6,v) for v in k[3:]))
    return recs
if __name__=='__main__':
    for r in ell(*[float(x) for x in sys.argv[1:4]]): print(r)
