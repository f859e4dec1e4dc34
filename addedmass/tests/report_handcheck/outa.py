# Expected result file for a hand-made table of added masses.
import sys
sys.path.insert(0, __import__('os').path.dirname(__file__))
from f32 import f32
from f32 import F, I, G
import ell
LAM=[[0.0]*6 for _ in range(6)]
for i,v in enumerate([123456.0,20000.0,30000.0,400.0,90000.0,60000.0]): LAM[i][i]=v
LAM[0][2]=1000.0; LAM[2][0]=3000.0
LAM[1][3]=-50.0; LAM[3][1]=-70.0
LAM[2][4]=LAM[4][2]=-2.4e5  # heave-pitch: a large negative entry
# every entry must fit F8.2: a negative one has a digit less
vmax=max((v if v>=0 else -10*v) for r in LAM for v in r)
s=1; v=10000.0
for n in range(9):
    v*=10
    if v>vmax: break
    s*=10
recs=['SPHEROID TEST'.ljust(50)]
rule='   +---+---------+---------+---------+---------+---------+---------+'
recs+= [rule,'   | N |    1    |    2    |    3    |    4    |    5    |    6    |',rule]
for N in range(6):
    row=[]
    for c in range(6):
        m=LAM[N][c] if c==N else f32((LAM[N][c]+LAM[c][N])/2)
        row.append(f32(m/s))
    recs.append('   |'+I(2,N+1)+''.join(' |'+F(8,2,x) for x in row)+' |')
recs.append(rule)
recs.append(I(4,20)+' '+I(8,s))
recs+=ell.ell(5,1,1)
def lr(x): return G(15,8,x) if x!=0 else '  0.0000000    '
recs.append(' '+' '.join([lr(1000.0),lr(0.0),lr(1.5),lr(2.5),I(11,7)]))
print('\n'.join(recs))
