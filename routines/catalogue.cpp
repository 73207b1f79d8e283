#include "routines/catalogue.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "routines/abi_values.h"
#include "routines/blank_arguments.h"
#include "routines/extras/extra_docs.h"
#include "routines/extras/extras.h"
#include "routines/routine_docs.h"
#include "routines/routines.h"

namespace routines {

void Documentation() {}

namespace {

// A routine that may refuse returns host::Outcome<T>; its result type is T.
template <typename R>
struct Refusable {
  using Type = R;
};
template <typename T>
struct Refusable<host::Outcome<T>> {
  using Type = T;
};

// The argument and result types of a routine, seen through its function pointer type; a
// leading Opening & is the opening, not an argument.
template <typename F>
struct Signature;
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
  static constexpr bool kTakesLibrary = false;
  using Result = typename Refusable<R>::Type;
  using Args = std::tuple<std::decay_t<A>...>;
};
template <typename R, typename... A>
struct Signature<R (*)(Opening &, A...)> {
  static constexpr bool kTakesLibrary = true;
  using Result = typename Refusable<R>::Type;
  using Args = std::tuple<std::decay_t<A>...>;
};

template <auto F>
using SignatureOf = Signature<decltype(F)>;

template <auto F>
constexpr std::size_t kArity = std::tuple_size_v<typename SignatureOf<F>::Args>;

template <auto F, std::size_t... I>
constexpr std::array<int, sizeof...(I)> ArgTypes(std::index_sequence<I...>) {
  return {Abi<std::tuple_element_t<I, typename SignatureOf<F>::Args>>::kType...};
}
template <auto F>
constexpr auto kArgTypes = ArgTypes<F>(std::make_index_sequence<kArity<F>>{});

// Where a refusal goes: the routine's name and, when the message is kept, the text that
// receives "name: why". A row after the first failing one keeps no message and builds none.
struct RefusalTarget {
  const char *name;
  std::string *why;
};

// Writes a routine's result for the caller, or its refusal into the target.
template <typename R>
bool Deliver(std::string &text, pelmira_value &result, const R &value, RefusalTarget) {
  Emit(value, text, result);
  return true;
}
template <typename T>
bool Deliver(std::string &text, pelmira_value &result, const host::Outcome<T> &outcome,
             RefusalTarget target) {
  if (outcome) return Deliver(text, result, outcome.value(), target);
  if (target.why) {
    target.why->assign(target.name).append(": ");
    outcome.refusal().AppendTo(*target.why);
  }
  return false;
}

// A refusal's pieces may view the arguments, so it is delivered in the full expression of
// the call, while the arguments live.
template <auto F, std::size_t... I>
bool InvokeWith(Opening &lib, const pelmira_value *args, std::string &text, pelmira_value &result,
                RefusalTarget target, std::index_sequence<I...>) {
  using S = SignatureOf<F>;
  if constexpr (std::is_void_v<typename S::Result>) {
    if constexpr (S::kTakesLibrary)
      F(lib, Abi<std::tuple_element_t<I, typename S::Args>>::In(args[I])...);
    else
      F(Abi<std::tuple_element_t<I, typename S::Args>>::In(args[I])...);
    result = pelmira_value{};
    return true;
  } else if constexpr (S::kTakesLibrary) {
    return Deliver(text, result,
                   F(lib, Abi<std::tuple_element_t<I, typename S::Args>>::In(args[I])...), target);
  } else {
    return Deliver(text, result, F(Abi<std::tuple_element_t<I, typename S::Args>>::In(args[I])...),
                   target);
  }
}

template <auto F>
constexpr bool ArgumentsFit(const pelmira_value *args) {
  for (std::size_t i = 0; i < kArity<F>; ++i)
    if (args[i].type != kArgTypes<F>[i]) return false;
  return true;
}

// Throws as RefuseBlank for the first blank argument that `entry` refuses; `args` fit F.
template <auto F>
void RefuseUndefinedBlanks(const CatalogueEntry &entry, const pelmira_value *args) {
  for (std::size_t i = 0; i < kArity<F>; ++i)
    if (args[i].blank && (entry.refused_blanks >> i & 1u))
      RefuseBlank(entry.routine, static_cast<int>(i));
}

// A call is made once per routine, like the row loop below, so that its checks compare with
// constants and the routine is inlined into it.
template <auto F>
int Call(Opening &lib, const CatalogueEntry &entry, const pelmira_value *args, int nargs,
         pelmira_value *result) {
  const pelmira_routine &r = entry.routine;
  if (nargs != static_cast<int>(kArity<F>) || !ArgumentsFit<F>(args)) {
    lib.errmsg = CheckArguments(r, args, nargs);
    return PELMIRA_BAD_ARGUMENTS;
  }
  try {
    RefuseUndefinedBlanks<F>(entry, args);
    if (InvokeWith<F>(lib, args, lib.result_text, *result, {r.name, &lib.errmsg},
                      std::make_index_sequence<kArity<F>>{}))
      return PELMIRA_OK;
  } catch (...) {
    lib.errmsg = FailureMessage(r.name);
  }
  *result = kNoResult;
  return PELMIRA_FAILED;
}

// The row loop is made once per routine, so that the type checks compare with constants and
// the routine is inlined into it: a row costs little more than the routine's own work.
template <auto F>
int InvokeRows(Opening &lib, const CatalogueEntry &entry, const pelmira_value *args,
               std::size_t nrows, pelmira_value *results, int *statuses) {
  const pelmira_routine &r = entry.routine;
  constexpr std::size_t n = kArity<F>;
  constexpr bool kText = std::is_same_v<typename SignatureOf<F>::Result, String>;
  // Each row's text lives beside the others until the opening's next call.
  if constexpr (kText) {
    if (lib.row_texts.size() < nrows) lib.row_texts.resize(nrows);
  }
  int first = PELMIRA_OK;
  // Marks the row failed; true for the first failure, the only one whose message is kept,
  // so that only it is written.
  auto fail = [&](std::size_t row, int status) {
    results[row] = kNoResult;
    statuses[row] = status;
    if (first != PELMIRA_OK) return false;
    first = status;
    return true;
  };
  for (std::size_t row = 0; row < nrows; ++row) {
    const pelmira_value *rowArgs = args + row * n;
    if (!ArgumentsFit<F>(rowArgs)) {
      if (fail(row, PELMIRA_BAD_ARGUMENTS))
        lib.errmsg = CheckArguments(r, rowArgs, static_cast<int>(n));
      continue;
    }
    try {
      RefuseUndefinedBlanks<F>(entry, rowArgs);
      std::string &text = kText ? lib.row_texts[row] : lib.result_text;
      const RefusalTarget target{r.name, first == PELMIRA_OK ? &lib.errmsg : nullptr};
      if (InvokeWith<F>(lib, rowArgs, text, results[row], target, std::make_index_sequence<n>{}))
        statuses[row] = PELMIRA_OK;
      else
        fail(row, PELMIRA_FAILED);  // the first refusal's message is written already
    } catch (...) {
      if (fail(row, PELMIRA_FAILED)) lib.errmsg = FailureMessage(r.name);
    }
  }
  return first;
}

template <auto F>
constexpr int ResultType() {
  using R = typename SignatureOf<F>::Result;
  if constexpr (std::is_void_v<R>)
    return PELMIRA_NONE;
  else
    return Abi<R>::kType;
}

constexpr struct pelmira_routine_doc Documented(const docs::Help &help,
                                                const pelmira_argument_doc *args) {
  return {help.summary, help.result,    help.failures, help.details,
          args,         help.nexamples, help.examples};
}

template <auto F, std::size_t N>
constexpr CatalogueEntry Entry(const char *name, const char *const (&argNames)[N],
                               const docs::Help &help, const pelmira_argument_doc (&argDocs)[N]) {
  static_assert(N == kArity<F>, "one argument name per argument");
  return {{name, ResultType<F>(), static_cast<int>(N), kArgTypes<F>.data(), argNames},
          Documented(help, argDocs),
          RefusedBlankMask(argNames),
          &Call<F>,
          &InvokeRows<F>};
}
template <auto F>
constexpr CatalogueEntry Entry(const char *name, const docs::Help &help) {
  static_assert(kArity<F> == 0);
  return {{name, ResultType<F>(), 0, nullptr, nullptr},
          Documented(help, nullptr),
          0,
          &Call<F>,
          &InvokeRows<F>};
}
// Argument names, shared by the routines that take the same arguments.
constexpr const char *kYear[] = {"siYear"};
constexpr const char *kDate[] = {"daDate"};
constexpr const char *kDateShift[] = {"daDate", "siShift"};
constexpr const char *kTimeOutputDecimals[] = {"tmTime", "stOutput", "siDecimals"};
constexpr const char *kWorkDays[] = {"daDate1", "daDate2", "ynInclDate1"};
constexpr const char *kTimeDecimals[] = {"tmTime", "siDecimals"};
constexpr const char *kMilTimeDecimals[] = {"stMilTime", "siDecimals"};
constexpr const char *kTimeDiff[] = {"tmTime1", "tmTime2", "stOutput", "siDecimals"};
constexpr const char *kWeekNum[] = {"daDate", "stWeekend"};
constexpr const char *kDateOutput[] = {"daDate", "stOutput"};
constexpr const char *kCivTime[] = {"tmCivTime"};
constexpr const char *kDecTimeHMS[] = {"nuDecTime", "stHMS"};
constexpr const char *kDecimalTimeHMS[] = {"nuDecimalTime", "stHMS"};
constexpr const char *kMilTime[] = {"stMilTime"};

// In the order in which callers declare them; Documentation last.
constexpr CatalogueEntry kCatalogue[] = {
    Entry<&atEaster>("atEaster", kYear, docs::kEaster, docs::kEasterArgs),
    Entry<&daFirstDOM>("daFirstDOM", kDate, docs::kFirstDOM, docs::kFirstDOMArgs),
    Entry<&daFirstDOQ>("daFirstDOQ", kDateShift, docs::kFirstDOQ, docs::kFirstDOQArgs),
    Entry<&daFirstDOY>("daFirstDOY", kDate, docs::kFirstDOY, docs::kFirstDOYArgs),
    Entry<&daLastDOM>("daLastDOM", kDate, docs::kLastDOM, docs::kLastDOMArgs),
    Entry<&daLastDOQ>("daLastDOQ", kDateShift, docs::kLastDOQ, docs::kLastDOQArgs),
    Entry<&daLastDOY>("daLastDOY", kDate, docs::kLastDOY, docs::kLastDOYArgs),
    Entry<&daNewMonth>("daNewMonth", kDateShift, docs::kNewMonth, docs::kNewMonthArgs),
    Entry<&daNewYear>("daNewYear", kDateShift, docs::kNewYear, docs::kNewYearArgs),
    Entry<&nuTimeToNum>("nuTimeToNum", kTimeOutputDecimals, docs::kTimeToNum, docs::kTimeToNumArgs),
    Entry<&liWorkDays>("liWorkDays", kWorkDays, docs::kWorkDays, docs::kWorkDaysArgs),
    Entry<&nuCTtoDT>("nuCTtoDT", kTimeDecimals, docs::kCTtoDT, docs::kCTtoDTArgs),
    Entry<&nuMTtoDT>("nuMTtoDT", kMilTimeDecimals, docs::kMTtoDT, docs::kMTtoDTArgs),
    Entry<&nuTimeDiff>("nuTimeDiff", kTimeDiff, docs::kTimeDiff, docs::kTimeDiffArgs),
    Entry<&siDaysRem>("siDaysRem", kDate, docs::kDaysRem, docs::kDaysRemArgs),
    Entry<&siWeekNum>("siWeekNum", kWeekNum, docs::kWeekNum, docs::kWeekNumArgs),
    Entry<&stAbrDOM>("stAbrDOM", kDateOutput, docs::kAbrDOM, docs::kAbrDOMArgs),
    Entry<&stAbrYear>("stAbrYear", kDate, docs::kAbrYear, docs::kAbrYearArgs),
    Entry<&stCTtoMT>("stCTtoMT", kCivTime, docs::kCTtoMT, docs::kCTtoMTArgs),
    Entry<&stDTtoMT>("stDTtoMT", kDecTimeHMS, docs::kDTtoMT, docs::kDTtoMTArgs),
    Entry<&tmDTtoCT>("tmDTtoCT", kDecimalTimeHMS, docs::kDTtoCT, docs::kDTtoCTArgs),
    Entry<&tmMTtoCT>("tmMTtoCT", kMilTime, docs::kMTtoCT, docs::kMTtoCTArgs),
    Entry<&ynHolsArray>("ynHolsArray", docs::kHolsArray),
    Entry<&Documentation>("Documentation", docs::kDocumentation),
};

constexpr const char *kWorkDaysMask[] = {"daDate1", "daDate2", "ynInclDate1", "stMask"};
constexpr const char *kAddWorkDays[] = {"daDate", "liDays", "stMask"};

// The extra calendar routines, a second table so that the 24 above stay as callers know
// them; their indexes count on after the catalogue's.
constexpr CatalogueEntry kExtras[] = {
    Entry<&liWorkDaysMask>("liWorkDaysMask", kWorkDaysMask, docs::kWorkDaysMask,
                           docs::kWorkDaysMaskArgs),
    Entry<&daAddWorkDays>("daAddWorkDays", kAddWorkDays, docs::kAddWorkDays,
                          docs::kAddWorkDaysArgs),
    Entry<&siIsoWeek>("siIsoWeek", kDate, docs::kIsoWeek, docs::kIsoWeekArgs),
    Entry<&siIsoYear>("siIsoYear", kDate, docs::kIsoYear, docs::kIsoWeekArgs),
    Entry<&atEasterOrthodox>("atEasterOrthodox", kYear, docs::kEasterOrthodox,
                             docs::kEasterOrthodoxArgs),
};

constexpr int kCatalogueSize = static_cast<int>(std::size(kCatalogue));
constexpr int kIndexes = kCatalogueSize + static_cast<int>(std::size(kExtras));

constexpr const CatalogueEntry &EntryAt(int i) {
  return i < kCatalogueSize ? kCatalogue[i] : kExtras[i - kCatalogueSize];
}

}  // namespace

int CatalogueSize() {
  return kCatalogueSize;
}

int ExtraSize() {
  return static_cast<int>(std::size(kExtras));
}

const CatalogueEntry &CatalogueAt(int i) {
  return EntryAt(i);
}

namespace {

// A name's slot in the lookup table: its length and three of its bytes, mixed by `k`. No
// name of the catalogue is shorter than three bytes.
constexpr std::size_t kSlots = 128;
constexpr std::size_t Slot(std::string_view s, std::uint32_t k) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(s[i]); };
  return (static_cast<std::uint32_t>(s.size()) + byte(0) + k * byte(2) + 3 * byte(s.size() - 1)) %
         kSlots;
}

// The first multiplier that gives every name of both tables a slot of its own, so that a lookup
// is one slot and one comparison: a perfect hash, found while compiling.
constexpr std::uint32_t kMultiplier = [] {
  for (std::uint32_t k = 1; k < 1000; ++k) {
    bool taken[kSlots] = {};
    bool clash = false;
    for (int i = 0; i < kIndexes; ++i) {
      const std::size_t at = Slot(EntryAt(i).routine.name, k);
      clash = clash || taken[at];
      taken[at] = true;
    }
    if (!clash) return k;
  }
  return 0u;
}();
static_assert(kMultiplier != 0, "no multiplier tells the catalogue names apart; widen Slot");

// Every name is 8 to 16 bytes long, so that its first eight bytes and its last eight cover it:
// a comparison is two words, without a call to memcmp.
constexpr std::size_t kShortestName = 8, kLongestName = 16;
static_assert(
    [] {
      for (int i = 0; i < kIndexes; ++i) {
        const std::size_t n = std::string_view(EntryAt(i).routine.name).size();
        if (n < kShortestName || n > kLongestName) return false;
      }
      return true;
    }(),
    "a routine name outside 8 to 16 bytes; compare it with memcmp");

// A slot holds its name's first and last eight bytes beside the index, so that a lookup reads
// the slot alone and not the entry and then its name.
static_assert(kIndexes <= 127, "a slot holds its index in a signed char");
struct Slotted {
  char head[8] = {};
  char tail[8] = {};
  signed char index = -1;  // -1 for a free slot
  unsigned char length = 0;
};
constexpr auto kBySlot = [] {
  std::array<Slotted, kSlots> slots{};
  for (int i = 0; i < kIndexes; ++i) {
    const std::string_view name = EntryAt(i).routine.name;
    Slotted &slot = slots[Slot(name, kMultiplier)];
    for (std::size_t b = 0; b < 8; ++b) {
      slot.head[b] = name[b];
      slot.tail[b] = name[name.size() - 8 + b];
    }
    slot.index = static_cast<signed char>(i);
    slot.length = static_cast<unsigned char>(name.size());
  }
  return slots;
}();

// True when `name`, kShortestName to kLongestName bytes long, is the slot's.
bool SameName(const Slotted &slot, std::string_view name) {
  std::uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, name.data(), 8);
  std::memcpy(&a1, name.data() + name.size() - 8, 8);
  std::memcpy(&b0, slot.head, 8);
  std::memcpy(&b1, slot.tail, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0 && slot.length == name.size();
}

const char *TypeName(int type) {
  const char *name = pelmira_type_name(type);
  return name ? name : "unknown";
}

}  // namespace

int RoutineIndex(std::string_view name) {
  if (name.size() < kShortestName || name.size() > kLongestName) return -1;
  const Slotted &slot = kBySlot[Slot(name, kMultiplier)];
  return SameName(slot, name) ? slot.index : -1;
}

std::string CheckArguments(const pelmira_routine &r, const pelmira_value *args, int nargs) {
  if (nargs != r.nargs)
    return std::string(r.name) + " takes " + std::to_string(r.nargs) + " argument" +
           (r.nargs == 1 ? "" : "s") + ", not " + std::to_string(nargs);
  for (int i = 0; i < nargs; ++i)
    if (args[i].type != r.arg_types[i])
      return std::string(r.name) + ": argument " + r.arg_names[i] + " must be a " +
             TypeName(r.arg_types[i]) + ", not a " + TypeName(args[i].type);
  return {};
}

std::string FailureMessage(const char *routine) {
  try {
    throw;
  } catch (const std::bad_alloc &) {
    return std::string(routine) + ": out of memory";
  } catch (const std::exception &e) {
    return std::string(routine) + ": " + e.what();
  } catch (...) {
    return std::string(routine) + ": an unexpected failure";
  }
}

}  // namespace routines
