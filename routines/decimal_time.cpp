#include "routines/routines.h"

namespace routines {

Number nuTimeToNum(Time, const String &, SmallInt) { throw host::Failure("not available yet"); }

Number nuCTtoDT(Time, SmallInt) { throw host::Failure("not available yet"); }

Number nuMTtoDT(const String &, SmallInt) { throw host::Failure("not available yet"); }

Number nuTimeDiff(Time, Time, const String &, SmallInt) { throw host::Failure("not available yet"); }

}  // namespace routines
