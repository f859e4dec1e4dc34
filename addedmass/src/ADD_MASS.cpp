// The main routine of the added-mass program: banner, the task file "INA."
// if it is there, the driver.
#include "ADD_MASS.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"

namespace qv::addedmass {

void ADD_MASS() {
  using namespace qv::literals;
  banner_positioned(
      {{12, 2, "Quelvarion_AddedMass v1.04$"},
       {13, 2, "This is CFD  software  for calculation of added masses of ship hull.$"},
       {14, 2, "Source panels on the hull, images in the centre plane and the sea bottom.$"},
       {15, 2, "Task file INA., results OUTA., hull points OUT.geo.$"},
       {16, 2, "Присоединенные массы корпуса судна по ординатам теоретического чертежа.$"_866}},
      17);
  select_input({kTaskFile}, {{"File INA. is absent!!!"}});
  DON2();
}

}  // namespace qv::addedmass
