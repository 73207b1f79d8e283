#include "routines/catalogue.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "routines/abi_values.h"
#include "routines/routines.h"

namespace routines {

void Documentation() {}

namespace {

// The argument and result types of a routine, seen through its function pointer type; a
// leading Opening & is the opening, not an argument.
template <typename F>
struct Signature;
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
  static constexpr bool kTakesLibrary = false;
  using Result = R;
  using Args = std::tuple<std::decay_t<A>...>;
};
template <typename R, typename... A>
struct Signature<R (*)(Opening &, A...)> {
  static constexpr bool kTakesLibrary = true;
  using Result = R;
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

template <auto F, std::size_t... I>
void InvokeWith(Opening &lib, const pelmira_value *args, pelmira_value *result,
                std::index_sequence<I...>) {
  using S = SignatureOf<F>;
  auto call = [&] {
    if constexpr (S::kTakesLibrary)
      return F(lib, Abi<std::tuple_element_t<I, typename S::Args>>::In(args[I])...);
    else
      return F(Abi<std::tuple_element_t<I, typename S::Args>>::In(args[I])...);
  };
  if constexpr (std::is_void_v<typename S::Result>) {
    call();
    *result = pelmira_value{};
  } else {
    Emit(call(), lib, *result);
  }
}

template <auto F>
void Invoke(Opening &lib, const pelmira_value *args, pelmira_value *result) {
  InvokeWith<F>(lib, args, result, std::make_index_sequence<kArity<F>>{});
}

template <auto F>
constexpr int ResultType() {
  using R = typename SignatureOf<F>::Result;
  if constexpr (std::is_void_v<R>)
    return PELMIRA_NONE;
  else
    return Abi<R>::kType;
}

template <auto F, std::size_t N>
constexpr CatalogueEntry Entry(const char *name, const char *const (&argNames)[N]) {
  static_assert(N == kArity<F>, "one argument name per argument");
  return {{name, ResultType<F>(), static_cast<int>(N), kArgTypes<F>.data(), argNames}, &Invoke<F>};
}
template <auto F>
constexpr CatalogueEntry Entry(const char *name) {
  static_assert(kArity<F> == 0);
  return {{name, ResultType<F>(), 0, nullptr, nullptr}, &Invoke<F>};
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
    Entry<&atEaster>("atEaster", kYear),
    Entry<&daFirstDOM>("daFirstDOM", kDate),
    Entry<&daFirstDOQ>("daFirstDOQ", kDateShift),
    Entry<&daFirstDOY>("daFirstDOY", kDate),
    Entry<&daLastDOM>("daLastDOM", kDate),
    Entry<&daLastDOQ>("daLastDOQ", kDateShift),
    Entry<&daLastDOY>("daLastDOY", kDate),
    Entry<&daNewMonth>("daNewMonth", kDateShift),
    Entry<&daNewYear>("daNewYear", kDateShift),
    Entry<&nuTimeToNum>("nuTimeToNum", kTimeOutputDecimals),
    Entry<&liWorkDays>("liWorkDays", kWorkDays),
    Entry<&nuCTtoDT>("nuCTtoDT", kTimeDecimals),
    Entry<&nuMTtoDT>("nuMTtoDT", kMilTimeDecimals),
    Entry<&nuTimeDiff>("nuTimeDiff", kTimeDiff),
    Entry<&siDaysRem>("siDaysRem", kDate),
    Entry<&siWeekNum>("siWeekNum", kWeekNum),
    Entry<&stAbrDOM>("stAbrDOM", kDateOutput),
    Entry<&stAbrYear>("stAbrYear", kDate),
    Entry<&stCTtoMT>("stCTtoMT", kCivTime),
    Entry<&stDTtoMT>("stDTtoMT", kDecTimeHMS),
    Entry<&tmDTtoCT>("tmDTtoCT", kDecimalTimeHMS),
    Entry<&tmMTtoCT>("tmMTtoCT", kMilTime),
    Entry<&ynHolsArray>("ynHolsArray"),
    Entry<&Documentation>("Documentation"),
};

}  // namespace

int CatalogueSize() {
  return static_cast<int>(std::size(kCatalogue));
}

const CatalogueEntry &CatalogueAt(int i) {
  return kCatalogue[i];
}

namespace {

// The length and three bytes tell the names apart well enough for a sparse table, in a few
// instructions; a full hash of the name costs as much as a calendar routine's own work.
constexpr std::uint32_t Hash(std::string_view s) {
  if (s.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(s[i]); };
  return static_cast<std::uint32_t>(s.size()) * 131u + byte(0) * 31u + byte(s.size() / 2) * 7u +
         byte(s.size() - 1);
}

// Open addressing over the catalogue, filled at compile time; -1 marks a free slot.
constexpr std::size_t kSlots = 64;
static_assert(std::size(kCatalogue) < kSlots / 2, "keep the table sparse");
constexpr auto kSlotsByName = [] {
  std::array<signed char, kSlots> slots{};
  slots.fill(-1);
  for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
    std::size_t at = Hash(kCatalogue[i].routine.name) % kSlots;
    while (slots[at] >= 0) at = (at + 1) % kSlots;
    slots[at] = static_cast<signed char>(i);
  }
  return slots;
}();

}  // namespace

const CatalogueEntry *FindRoutine(std::string_view name) {
  for (std::size_t at = Hash(name) % kSlots; kSlotsByName[at] >= 0; at = (at + 1) % kSlots) {
    const CatalogueEntry &entry = kCatalogue[kSlotsByName[at]];
    if (name == entry.routine.name) return &entry;
  }
  return nullptr;
}

}  // namespace routines
