#include "host/zungl.h"

namespace host {

Zungl zungl;

}  // namespace host
