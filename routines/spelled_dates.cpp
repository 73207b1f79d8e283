#include "routines/routines.h"

namespace routines {

String stAbrDOM(Library &, Date, const String &) { throw host::Failure("not available yet"); }

}  // namespace routines
