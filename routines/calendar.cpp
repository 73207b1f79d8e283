#include "routines/routines.h"

namespace routines {

Date daFirstDOM(Date)  { throw host::Failure("not available yet"); }

Date daFirstDOQ(Date, SmallInt) { throw host::Failure("not available yet"); }

Date daFirstDOY(Date) { throw host::Failure("not available yet"); }

Date daLastDOM(Date) { throw host::Failure("not available yet"); }

Date daLastDOQ(Date, SmallInt) { throw host::Failure("not available yet"); }

Date daLastDOY(Date) { throw host::Failure("not available yet"); }

Date daNewMonth(Date, SmallInt) { throw host::Failure("not available yet"); }

Date daNewYear(Date, SmallInt) { throw host::Failure("not available yet"); }

SmallInt siDaysRem(Date) { throw host::Failure("not available yet"); }

String stAbrYear(Date) { throw host::Failure("not available yet"); }

}  // namespace routines
