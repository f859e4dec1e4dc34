# Independent single-precision computation of a whole added-mass task for a
# three-station hull of two points a station, from the rules of the method:
# the contours closed by their flats of bottom (the keel's half-breadth
# above 0: two segments a contour, the flat and the side), the end gaps in
# strips toward the transoms, the transoms in one ring, panels, normals, the
# normal velocity along the receiving panel's normal with the panel
# integrals of every source and image within three of its diameters,
# sweeps, potentials, added masses, result table and ellipsoid records.
import math, os, sys
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32, F, I, G
import ell

def dot(a,b): return a[0]*b[0]+a[1]*b[1]+a[2]*b[2]
def sub3(a,b): return (a[0]-b[0],a[1]-b[1],a[2]-b[2])
def cross3(a,b): return (a[1]*b[2]-a[2]*b[1], a[2]*b[0]-a[0]*b[2], a[0]*b[1]-a[1]*b[0])

def flat_panel(corners):
    """The flat panel of the corners (double precision): Newell's unit
    normal, the edges' lengths and in-plane outward normals, the diameter."""
    v=[tuple(float(x) for x in c) for c in corners]; n=len(v)
    N=[0.0,0.0,0.0]
    for k in range(n):
        c=cross3(v[k],v[(k+1)%n])
        for q in range(3): N[q]+=c[q]
    ln=math.sqrt(dot(N,N)); nrm=tuple(x/ln for x in N)
    s=[]; m=[]; diam=0.0
    for k in range(n):
        a,b=v[k],v[(k+1)%n]; e=sub3(b,a); s.append(math.sqrt(dot(e,e)))
        mk=cross3(e,nrm); ml=math.sqrt(dot(mk,mk)); m.append(tuple(x/ml for x in mk))
        for l in range(k+1,n):
            d=sub3(v[l],a); diam=max(diam,math.sqrt(dot(d,d)))
    return dict(v=v,n=n,nrm=nrm,s=s,m=m,diam=diam)

def flat_field(f,P,own):
    """Integral of 1/r over the flat panel and its gradient at P, in closed
    form (Newman 1986): sum over the edges of the log terms, less the solid
    angle (Van Oosterom and Strackee) times the height."""
    n=f['n']; a=[sub3(f['v'][k],P) for k in range(n)]; r=[math.sqrt(dot(x,x)) for x in a]
    h=-dot(a[0],f['nrm'])
    if own or abs(h)<=1e-6*f['diam']: h=0.0
    phi=0.0; grad=[0.0,0.0,0.0]
    for k in range(n):
        if not f['s'][k]>0: continue
        k1=(k+1)%n; sm=r[k]+r[k1]
        L=math.log((sm+f['s'][k])/(sm-f['s'][k]))
        phi+=dot(a[k],f['m'][k])*L
        for q in range(3): grad[q]-=f['m'][k][q]*L
    if h==0.0: return phi,grad
    W=0.0
    for t in range(1,n-1):
        bc=cross3(a[t],a[t+1]); num=dot(a[0],bc)
        den=r[0]*r[t]*r[t+1]+dot(a[0],a[t])*r[t+1]+dot(a[0],a[t+1])*r[t]+dot(a[t],a[t+1])*r[0]
        W-=2.0*math.atan2(num,den)
    phi-=h*W
    for q in range(3): grad[q]-=W*f['nrm'][q]
    return phi,grad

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
    def tri(c,N,x=None):
        s=f32(f32(N[0]*N[0])+f32(N[1]*N[1])); s=f32(s+f32(N[2]*N[2]))
        ln=f32(math.sqrt(s))
        cx=f32(f32(f32(c[0][0]+c[1][0])+c[2][0])*THIRD)
        cy=f32(f32(f32(c[0][1]+c[1][1])+c[2][1])*THIRD)
        cz=f32(f32(f32(c[0][2]+c[1][2])+c[2][2])*THIRD)
        if c[0][1]==0 and c[1][1]==0 and c[2][1]==0: return   # wholly in the centre plane
        if not ln>0: return                                    # no area
        if x is not None: cx=x                                 # a transom's: its plane
        P.append(dict(c=(cx,cy,cz), V=N, n=tuple(f32(N[i]/ln) for i in range(3)), A=f32(ln/2), corners=c))
    def quad(P1,P2,P3,P4,diag23,x=None):
        if diag23:
            tri((P3,P1,P2), cross(sub(P1,P3),sub(P2,P3)),x); tri((P2,P4,P3), cross(sub(P4,P2),sub(P3,P2)),x)
        else:
            tri((P1,P4,P3), cross(sub(P4,P1),sub(P3,P1)),x); tri((P4,P1,P2), cross(sub(P1,P4),sub(P2,P4)),x)
    # Each contour closed: from the centre plane along the flat of bottom to
    # the keel point, then up the side (NPAN 4: p = 2, the fewest with a
    # flat of bottom; the flat's share, 0.5/(0.5 + 1.118) of 2 segments and
    # less, rounds to the one segment it gets at least).
    con=[[(f32(0.0),pts[t][0][1]), pts[t][0], pts[t][1]] for t in range(NS)]
    def between(a,b,f):
        return [(f32(a[j][0]+f32(f32(b[j][0]-a[j][0])*f)), f32(a[j][1]+f32(f32(b[j][1]-a[j][1])*f))) for j in range(len(a))]
    # The gaps, both at an end with a transom: strips an eighth, an eighth,
    # a quarter and a half of the gap long from the end.
    strips={1:[0.0,0.125,0.25,0.5,1.0], 2:[0.0,0.5,0.75,0.875,1.0]}
    for G_ in range(1,NS):
        xa,xb=XST[G_-1],XST[G_]
        f=strips[G_]
        for k in range(len(f)-1):
            a=con[G_-1] if f[k]==0 else between(con[G_-1],con[G_],f32(f[k]))
            b=con[G_] if f[k+1]==1 else between(con[G_-1],con[G_],f32(f[k+1]))
            x0=xa if f[k]==0 else f32(xa+f32(f32(xb-xa)*f32(f[k])))
            x1=xb if f[k+1]==1 else f32(xa+f32(f32(xb-xa)*f32(f[k+1])))
            for j in range(2):
                P1=(x0,)+a[j]; P2=(x0,)+a[j+1]; P3=(x1,)+b[j]; P4=(x1,)+b[j+1]
                first = (G_%2==1)   # station 1 is not a single point
                quad(P1,P2,P3,P4, (P2[2]>0) if first else not (P4[2]>0))
    # The transoms, one ring each (half-breadth 1 m, stations 2 m apart): the
    # centre plane (scale 0) to the contour (scale 1); the aft one's normals
    # aft, the forward one's forward.
    for t,fwd in ((0,False),(NS-1,True)):
        x=XST[t]
        for j in range(2):
            A1=(x,f32(con[t][j][0]*0.0),con[t][j][1]); A2=(x,f32(con[t][j+1][0]*0.0),con[t][j+1][1])
            B1=(x,)+con[t][j]; B2=(x,)+con[t][j+1]
            if fwd: A1,A2,B1,B2=B1,B2,A1,A2
            quad(A1,A2,B1,B2, A2[2]>0, x)
    Fn=len(P)
    # generalised normals
    for p in P:
        x,y,z=p['c']; g1,g2,g3=p['n']
        p['g']=[g1,g2,g3,f32(y*g3-z*g2),f32(z*g1-x*g3),f32(x*g2-y*g1)]
    BC=[[f32(2*f32(p['g'][k])) for p in P] for k in range(6)]
    # set-up
    al=f32(SLOPE/180.0*f32(3.14159)); a2=f32(al+al)
    SINA,COSA,SIN2A,COS2A=f32(math.sin(al)),f32(math.cos(al)),f32(math.sin(a2)),f32(math.cos(a2))
    H2S,H2C=f32(2.0*DEPTH*SINA),f32(2.0*DEPTH*COSA)
    deep = f32(DEPTH)==1000.0
    C=f32(0.15923566); E0=f32(-0.07961783)
    flat=[flat_panel(p['corners']) for p in P]
    rn=[f32(3.0*fp['diam']) for fp in flat]
    xb=[f32(COS2A*p['c'][0]+SIN2A*p['c'][2]+H2S) for p in P]
    zb=[f32(SIN2A*p['c'][0]-COS2A*p['c'][2]-H2C) for p in P]
    def images(i,j,bottom):
        xi,yi,zi=P[i]['c']; nx,ny,nz=P[i]['n']; xj,yj,zj=P[j]['c']
        img=[((xi,yi,zi),(nx,ny,nz),(xj,yj,zj)),((xi,-yi,zi),(nx,-ny,nz),(xj,-yj,zj))]
        if bottom:
            bxi=COS2A*xi+SIN2A*zi+H2S; bzi=SIN2A*xi-COS2A*zi-H2C
            bnx=COS2A*nx+SIN2A*nz; bnz=SIN2A*nx-COS2A*nz
            img+=[((bxi,yi,bzi),(bnx,ny,bnz),(xb[j],yj,zb[j])),((bxi,-yi,bzi),(bnx,-ny,bnz),(xb[j],-yj,zb[j]))]
        return img
    def terms(i,j,bottom,potential):
        """Each image of source j at centroid i: by the panel integral when
        within three diameters of the source (or its own panel), else as a
        point source."""
        img=images(i,j,bottom); A=P[j]['A']; t=[0.0]*4
        for k,(Pk,nk,ck) in enumerate(img):
            own = k==0 and i==j
            if own and not potential: continue
            d=sub3(ck,img[0][0])
            if own or math.sqrt(dot(d,d))<rn[j]:
                phi,grad=flat_field(flat[j],Pk,own)
                t[k]=phi if potential else -dot(nk,grad)
            else:
                r2=dot(d,d)
                t[k]=A/math.sqrt(r2) if potential else -A*dot(d,img[0][1])/(r2*math.sqrt(r2))
        return t
    def guard(r2): return f32(0.01) if r2==0 else r2
    def len2(a,b,c): return f32(a*a+b*b+c*c)
    def root(x): return f32(math.sqrt(x))
    K=[[0.0]*Fn for _ in range(Fn)]; KP=[[0.0]*Fn for _ in range(Fn)]
    for i in range(Fn):
        xi,yi,zi=P[i]['c']; nx,ny,nz=P[i]['n']
        for j in range(Fn):
            xj,yj,zj=P[j]['c']
            ddx,ddy,ddz,dyi=f32(xj-xi),f32(yj-yi),f32(zj-zi),f32(-yj-yi)
            rd2,ri2=guard(len2(ddx,ddy,ddz)),guard(len2(ddx,dyi,ddz))
            rd,ri=root(rd2),root(ri2)
            td=-(ddx*nx+ddy*ny+ddz*nz)/(rd*rd2); ti=-(ddx*nx+dyi*ny+ddz*nz)/(ri*ri2)
            near = i==j or rd<rn[j] or ri<rn[j]
            c=f32(P[j]['A']*C)
            if deep:
                K[i][j]=f32(c*(td+ti)); KP[i][j]=f32(c*(td-ti))
            else:
                bx,bz=f32(xb[j]-xi),f32(zb[j]-zi)
                rb2,rbi2=guard(len2(bx,ddy,bz)),guard(len2(bx,dyi,bz))
                rb,rbi=root(rb2),root(rbi2)
                tb=-(bx*nx+ddy*ny+bz*nz)/(rb*rb2); tbi=-(bx*nx+dyi*ny+bz*nz)/(rbi*rbi2)
                near = near or rb<rn[j] or rbi<rn[j]
                K[i][j]=f32(c*((td+ti)+(tb+tbi))); KP[i][j]=f32(c*((td-ti)+(tb-tbi)))
            if near:
                t=terms(i,j,not deep,False)
                K[i][j]=f32(C*((t[0]+t[1])+(t[2]+t[3]))); KP[i][j]=f32(C*((t[0]-t[1])+(t[2]-t[3])))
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
    def dist(a,b,c):
        r=f32(math.sqrt(a*a+b*b+c*c)); return f32(0.01) if r==0 else r
    fd = DEPTH<1000.0   # bottom images in the potentials
    PHI=[[0.0]*Fn for _ in range(6)]
    for i in range(Fn):
        xi,yi,zi=P[i]['c']; phi=[0.0]*6
        for j in range(Fn):
            xj,yj,zj=P[j]['c']
            ddx,ddy,ddz,dyi=f32(xj-xi),f32(yj-yi),f32(zj-zi),f32(-yj-yi)
            Ej=f32(P[j]['A']*E0)
            ri,rd=dist(ddx,dyi,ddz),dist(ddx,ddy,ddz)
            near = i==j or rd<rn[j] or ri<rn[j]
            if not fd:
                Sf=f32((rd+ri)*Ej/(rd*ri)); Df=f32((ri-rd)*Ej/(rd*ri))
            else:
                bx,bz=f32(xb[j]-xi),f32(zb[j]-zi)
                rb,rbi=dist(bx,ddy,bz),dist(bx,dyi,bz)
                near = near or rb<rn[j] or rbi<rn[j]
                Sf=f32(Ej*((1/rb+1/rd)+(1/rbi+1/ri))); Df=f32(Ej*((1/rb+1/rd)-(1/rbi+1/ri)))
            if near:
                t=terms(i,j,fd,True)
                Sf=f32(E0*((t[0]+t[1])+(t[2]+t[3]))); Df=f32(E0*((t[0]+t[2])-(t[1]+t[3])))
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
        print('F',Fn,'sweeps',sweep,file=sys.stderr)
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
