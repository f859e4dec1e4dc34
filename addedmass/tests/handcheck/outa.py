# Expected result file for a hand-made table of added masses.
import e2e  # the records of OUTA
import ell
LAM=[[0.0]*6 for _ in range(6)]
for i,v in enumerate([123456.0,20000.0,30000.0,400.0,90000.0,60000.0]): LAM[i][i]=v
LAM[0][2]=1000.0; LAM[2][0]=3000.0
LAM[1][3]=-50.0; LAM[3][1]=-70.0
LAM[2][4]=LAM[4][2]=-2.4e5  # heave-pitch: a large negative entry
print('\n'.join(e2e.outa_records('SPHEROID TEST', LAM, 10, ell.ell(5,1,1), 1000.0, 0.0)))
