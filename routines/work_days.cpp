#include "routines/routines.h"

namespace routines {

LongInt liWorkDays(Library &, Date, Date, Logical) { throw host::Failure("not available yet"); }

Logical ynHolsArray(Library &) { throw host::Failure("not available yet"); }

}  // namespace routines
