#include "routines/routines.h"

namespace routines {

SmallInt siWeekNum(Library &, Date, const String &) { throw host::Failure("not available yet"); }

}  // namespace routines
