#include "routines/routines.h"

namespace routines {

Date atEaster(Library &, SmallInt) { throw host::Failure("not available yet"); }

}  // namespace routines
