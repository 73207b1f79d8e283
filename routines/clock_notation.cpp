#include "routines/routines.h"

namespace routines {

String stCTtoMT(Time) { throw host::Failure("not available yet"); }

String stDTtoMT(Number, const String &) { throw host::Failure("not available yet"); }

Time tmDTtoCT(Number, const String &) { throw host::Failure("not available yet"); }

Time tmMTtoCT(const String &) { throw host::Failure("not available yet"); }

}  // namespace routines
