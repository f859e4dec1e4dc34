# Independent single-precision computation of a whole added-mass task for a
# three-station hull of two points a station (p = 1, four triangles), from
# the rules of the method as written: panels, normals, solver, potentials,
# added masses, result table and ellipsoid records.
import math, os, sys
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32, F, I, G
import ell

def run(DEPTH, SLOPE, RHO=1025.0, EPS=0.1, trace=False):
    L,T,NS,M=4.0,1.0,3,2
    ys=[[0.5,1.0],[1.0,1.5],[0.5,1.0]]
    dx=f32(L/(NS-1)); dz=f32(T/(M-1))
    XST=[f32((t)*dx - L/2) for t in range(NS)]
    pts=[[(ys[t][j], f32(j*dz - T)) for j in range(M)] for t in range(NS)]  # (y,z)
    # panels (float ops are exact on these dyadic corners except lengths)
    P=[]
    THIRD=f32(1.0/3.0)
    def sub(a,b): return tuple(f32(a[i]-b[i]) for i in range(3))
    def cross(u,v): return (f32(f32(u[1]*v[2])-f32(u[2]*v[1])), f32(f32(u[2]*v[0])-f32(u[0]*v[2])), f32(f32(u[0]*v[1])-f32(u[1]*v[0])))
    def tri(c,N):
        s=f32(f32(N[0]*N[0])+f32(N[1]*N[1])); s=f32(s+f32(N[2]*N[2]))
        ln=f32(math.sqrt(s))
        cx=f32(f32(f32(c[0][0]+c[1][0])+c[2][0])*THIRD)
        cy=f32(f32(f32(c[0][1]+c[1][1])+c[2][1])*THIRD)
        cz=f32(f32(f32(c[0][2]+c[1][2])+c[2][2])*THIRD)
        P.append(dict(c=(cx,cy,cz), V=N, n=tuple(f32(N[i]/ln) for i in range(3)), A=f32(ln/2)))
    for G_ in range(1,NS):
        xa,xb=XST[G_-1],XST[G_]
        P1=(xa,)+pts[G_-1][0]; P2=(xa,)+pts[G_-1][1]; P3=(xb,)+pts[G_][0]; P4=(xb,)+pts[G_][1]
        first = (G_%2==1)   # station 1 is not a single point
        diag23 = (P2[2]>0) if first else not (P4[2]>0)
        if diag23:
            tri((P3,P1,P2), cross(sub(P1,P3),sub(P2,P3))); tri((P2,P4,P3), cross(sub(P4,P2),sub(P3,P2)))
        else:
            tri((P1,P4,P3), cross(sub(P4,P1),sub(P3,P1))); tri((P4,P1,P2), cross(sub(P1,P4),sub(P2,P4)))
    Fn=len(P)
    # generalised normals
    for p in P:
        x,y,z=p['c']; g1,g2,g3=p['n']
        p['g']=[g1,g2,g3,f32(y*g3-z*g2),f32(z*g1-x*g3),f32(x*g2-y*g1)]
    BC=[[f32(2*f32(p['g'][k])) for p in P] for k in range(6)]
    # set-up
    RNEAR=f32(f32(abs(XST[-1]-XST[0]))/(NS-1))
    RNEAR=f32(RNEAR*f32(0.6666667))
    al=f32(SLOPE/180.0*f32(3.14159)); a2=f32(al+al)
    SINA,COSA,SIN2A,COS2A=f32(math.sin(al)),f32(math.cos(al)),f32(math.sin(a2)),f32(math.cos(a2))
    H2S,H2C=f32(2.0*DEPTH*SINA),f32(2.0*DEPTH*COSA)
    deep = f32(DEPTH)==1000.0
    C=f32(0.15923566)
    K=[[0.0]*Fn for _ in range(Fn)]; KP=[[0.0]*Fn for _ in range(Fn)]
    for i in range(Fn):
        xi,yi,zi=P[i]['c']
        for j in range(Fn):
            xj,yj,zj=P[j]['c']; Nx,Ny,Nz=P[j]['V']
            nl=f32(math.sqrt(Nx*Nx+Ny*Ny+Nz*Nz))
            ddx,ddy,ddz,dyi=f32(xj-xi),f32(yj-yi),f32(zj-zi),f32(-yj-yi)
            ri2=f32(ddx*ddx+dyi*dyi+ddz*ddz)
            if ri2==0: ri2=f32(0.01)
            ri=f32(math.sqrt(ri2))
            ti=0.0
            if not ri<RNEAR:
                ci=f32((ddx*Nx-dyi*Ny+ddz*Nz)/(ri*nl)); ti=ci/ri2
            td=0.0
            if i!=j:
                rd2=f32(ddx*ddx+ddy*ddy+ddz*ddz)
                if deep and rd2==0: rd2=f32(0.01)
                rd=f32(math.sqrt(rd2))
                if not rd<RNEAR:
                    cd=f32((ddx*Nx+ddy*Ny+ddz*Nz)/(rd*nl)); td=cd/rd2
            Cj=f32(P[j]['A']*C)
            if deep:
                K[i][j]=f32(Cj*(td+ti)); KP[i][j]=f32(Cj*(td-ti))
            else:
                xb=f32(COS2A*xj+SIN2A*zj+H2S); zb=f32(SIN2A*xj-COS2A*zj-H2C)
                bx,bz=f32(xb-xi),f32(zb-zi)
                rb2=f32(bx*bx+ddy*ddy+bz*bz); rbi2=f32(bx*bx+dyi*dyi+bz*bz)
                rb,rbi=f32(math.sqrt(rb2)),f32(math.sqrt(rbi2))
                cb=f32((bx*Nx+ddy*Ny-bz*Nz)/(rb*nl)); cbi=f32((bx*Nx-dyi*Ny-bz*Nz)/(rbi*nl))
                S=f32(cb/rb2+cbi/rbi2); D=f32(cb/rb2-cbi/rbi2)
                K[i][j]=f32(Cj*(td+ti+S)); KP[i][j]=f32(Cj*(td-ti+D))
    SIG=[list(col) for col in BC]
    sweep=0
    while True:
        sweep+=1; R=0.0
        for i in range(Fn):
            a=[0.0]*6
            for j in range(Fn):
                for m in range(6):
                    a[m]=f32(a[m]+SIG[m][j]*(K[i][j] if m%2==0 else KP[i][j]))
            for m in range(6):
                new=f32(BC[m][i]-a[m])
                if abs(new)>f32(1e-6):
                    R=max(R,f32(abs((new-SIG[m][i])/new)))
                SIG[m][i]=new
        R=f32(R*100)
        if trace: print('sweep',sweep,R,file=sys.stderr)
        if R<=f32(EPS): break
    # potentials
    E0=f32(-0.07961783)
    def dist(a,b,c):
        r=f32(math.sqrt(a*a+b*b+c*c)); return f32(0.01) if r==0 else r
    PHI=[[0.0]*Fn for _ in range(6)]
    for i in range(Fn):
        xi,yi,zi=P[i]['c']; phi=[0.0]*6
        for j in range(Fn):
            xj,yj,zj=P[j]['c']
            ddx,ddy,ddz,dyi=f32(xj-xi),f32(yj-yi),f32(zj-zi),f32(-yj-yi)
            Ej=f32(P[j]['A']*E0)
            ri=dist(ddx,dyi,ddz)
            if DEPTH>=1000.0:
                if i==j:
                    Gv=0.0 if ri<RNEAR else f32(Ej/ri); Sf,Df=Gv,-Gv
                else:
                    rd=dist(ddx,ddy,ddz); Sf=f32((rd+ri)*Ej/(rd*ri)); Df=f32((ri-rd)*Ej/(rd*ri))
            else:
                xb=f32(COS2A*xj+SIN2A*zj+H2S); zb=f32(SIN2A*xj-COS2A*zj-H2C)
                bx,bz=f32(xb-xi),f32(zb-zi)
                rb,rbi=dist(bx,ddy,bz),dist(bx,dyi,bz)
                if i==j and ri<RNEAR:
                    Sf=f32((rb+rbi)*Ej/(rb*rbi)); Df=f32((rbi-rb)*Ej/(rb*rbi))
                elif i==j:
                    Sf=f32(Ej*(1/rb+(1/rbi+1/ri))); Df=f32(Ej*(1/rb-(1/rbi+1/ri)))
                else:
                    rd=dist(ddx,ddy,ddz)
                    Sf=f32(Ej*((1/rb+1/rd)+(1/rbi+1/ri))); Df=f32(Ej*((1/rb+1/rd)-(1/rbi+1/ri)))
            for m in range(6):
                phi[m]+=SIG[m][j]*(Sf if m%2==0 else Df)
        for m in range(6): PHI[m][i]=phi[m]
    LAM=[[0.0]*6 for _ in range(6)]
    for k in range(6):
        FRC=[0.0]*6
        for j in range(Fn):
            pr=-(RHO*PHI[k][j]*P[j]['A'])
            for l in range(6): FRC[l]+=P[j]['g'][l]*pr
        for l in range(6):
            FRC[l]*=2
            LAM[l][k]=f32(FRC[l]/2) if (l%2==k%2) else 0.0
    if trace:
        for r in LAM: print(r,file=sys.stderr)
        print('F',Fn,'sweeps',sweep,'RNEAR',RNEAR,file=sys.stderr)
    return outa_records('HULL OF THREE STATIONS', LAM, Fn, ell.ell(L/2, ys[NS//2-1][M-1], T), DEPTH, SLOPE)

def outa_records(title, LAM, Fn, ellipsoid, DEPTH, SLOPE):
    """The records of OUTA: the added masses of the Fn panels divided by the
    power of ten that makes every entry fit F8.2 (a negative one has a digit
    less), the equivalent-ellipsoid records, the task's values."""
    vmax=max((v if v>=0 else -10*v) for r in LAM for v in r)
    s=1.0; v=10000.0
    for n in range(9):
        v=f32(v*10)
        if v>vmax: break
        s=f32(s*10)
    recs=[title.ljust(50)]
    rule='   +---+---------+---------+---------+---------+---------+---------+'
    recs+= [rule,'   | N |    1    |    2    |    3    |    4    |    5    |    6    |',rule]
    for N in range(6):
        row=[]
        for c in range(6):
            mm=LAM[N][c] if c==N else f32((LAM[N][c]+LAM[c][N])/2)
            row.append(f32(mm/s))
        recs.append('   |'+I(2,N+1)+''.join(' |'+F(8,2,x) for x in row)+' |')
    recs.append(rule)
    recs.append(I(4,2*Fn)+' '+I(8,int(s)))
    recs+=ellipsoid
    def lr(x): return G(15,8,x) if x!=0 else '  0.0000000    '
    recs.append(' '+' '.join([lr(f32(DEPTH)),lr(f32(SLOPE)),lr(f32(1.5)),lr(f32(2.5)),I(11,7)]))
    return recs
if __name__=='__main__':
    print('\n'.join(run(float(sys.argv[1]), float(sys.argv[2]), trace=True)))
