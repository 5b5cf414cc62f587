#include "host/zungl.h"

namespace host {

Zungl zungl;

void Zungl::EmptyLocutions() {
  for (long i = LBound(locpals); i <= UBound(locpals); ++i) {
    locpals(i) = LocSlot{};
  }
  locfrases = BoundedArray<locfrase>(1, 1);
}

}  // namespace host
