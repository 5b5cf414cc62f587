#include "host/zungl.h"

namespace host {

Zungl zungl;

void Zungl::EmptyLocutions() {
  for (long i = LBound(locpals); i <= UBound(locpals); ++i) {
    locpals(i) = LocSlot{};
  }
  // The pool begins again with one free record; the records it grew past
  // that in the last runs are kept, emptied as the pool grows into them
  // again, so that a run of many paragraphs does not build them anew.
  if (locfrases.LBound() != 1 || locfrases.UBound() < 1) {
    locfrases = BoundedArray<locfrase>(1, 1);
    return;
  }
  locfrases(1) = locfrase{};
  locfrases.Shrink(1, kLocPoolKept);
}

}  // namespace host
