# Expected input listing for a two-station table, from the formats as written.
import os, sys
# The single-precision helpers of the suite's hand checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from qvsingle import f32, F, I, G
def main():
  L=[]
  def rec(*parts): L.append(''.join(parts))
  def blank(n=1):
      for _ in range(n): L.append('')
  sp=lambda n:' '*n
  blank(4); rec(sp(31),'Р A C Ч Е Т')
  blank(2); rec(sp(20),'ГИДРОДИНAМИЧЕСКИХ ХAРAКТЕРИСТИК СУДНA')
  blank(2); rec(sp(28),'ГЛAВНЫЕ РAЗМЕРЕНИЯ')
  blank(); rec(sp(10),'ДЛИНA,М',sp(41),G(9,3,10.0))
  blank(); rec(sp(10),'ШИРИНA,М',sp(40),G(9,3,2.0))
  blank(); rec(sp(10),'ОСAДКA,М',sp(40),G(9,3,2.0))
  blank(); rec(sp(10),'ОБЪЕМ,М**3',sp(32),F(11,2,12.5))
  blank(4); rec(sp(28),'ИСХОДНЫЕ ДAННЫЕ')
  blank(2); rec(sp(10),'КОЛ-ВО ШПAНГОУТОВ',sp(33),I(3,2))
  blank(); rec(sp(10),'КОЛ-ВО ПЛОЩAДОК РAЗБИЕНИЯ',sp(23),I(5,400))
  blank(); rec(sp(10),'ПРОЦЕНТ СУММИРУЕМЫХ ПЛОЩAДОК',sp(22),I(3,100))
  blank(); rec(sp(10),'ДОПУСТИМAЯ ПОГРЕШНОСТЬ'); rec(sp(10),'ИТЕРAЦИОННОГО ПРОЦЕССA',sp(25),F(6,1,f32(0.1)))
  blank(); rec(sp(10),'ТИП ПЛОЩAДОК РAЗБИЕНИЯ',sp(16),'ТРAПЕЦЕИДAЛЬНЫЕ')
  blank(); rec(sp(10),'ПЛОТНОСТЬ ЖИДКОСТИ,КГ/M**3',sp(20),F(7,1,1025.0))
  blank(); rec(sp(10),'ГЛУБИНA ВОДЫ,M',sp(32),F(7,1,1000.0))
  blank(); rec(sp(10),'УГОЛ УКЛОНА ДНА (в ДП),ГРАД',sp(19),F(7,1,0.0))
  blank(3); rec(sp(15),'К О О Р Д И Н A Т Ы  Ш П A Н Г О У Т О В')
  stations=[(-5.0,[(-2,0),(-1.5,0.5),(-1,0.8),(-0.5,0.9),(0,1.0)]),(5.0,[(-2,0),(-1.25,0.25),(-0.5,0.5),(0.25,0.75)])]
  for t,(x,pts) in enumerate(stations,1):
      blank(); rec(sp(25),'ШПAНГОУТ  N',I(2,t),'  Х= ',F(7,2,x),',M')
      rec('  ┌───┬────────┬────────┬───┬────────┬────────┬───┬────────┬────────┐')
      rec('  │ N │  Z,M   │  Y,M   │ N │  Z,M   │  Y,M   │ N │  Z,M   │  Y,M   │')
      rec('  ├───┼────────┼────────┼───┼────────┼────────┼───┼────────┼────────┤')
      for r in range(0,len(pts),3):
          row=pts[r:r+3]
          s='  │'+''.join(I(3,r+i)+'│'+F(8,3,z)+'│'+F(8,3,y)+'│' for i,(z,y) in enumerate(row))
          s+=('   │        │        │')*(3-len(row))
          rec(s)
      rec('  └───┴────────┴────────┴───┴────────┴────────┴───┴────────┴────────┘')
  print('\n'.join(L))

if __name__=='__main__': main()
