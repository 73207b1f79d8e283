// The workbench's pages: one row for each routine that it offers.
//
// A row names the group that offers the routine and the place of its button, how the three
// entries and the result are labelled, which entries are shown and what each must hold,
// whether the description has a scroll bar, and what Run hands the routine. The types of
// those arguments, and the description itself, are the library's own: Run takes the types
// from the catalogue of the library it has loaded (pelmira_routine_at), where
// FitsDeclaration says whether a page can serve the routine so declared, and the page shows
// the help that the catalogue carries for it (pelmira_routine_doc).
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>

#include "pelmira.h"

namespace orlavo {

// What a committed entry must convert to.
enum class EntryType { SmallInt, Date, Time, Number };

// One argument of a Run: an entry's value, the same upper-cased, or a fixed value.
struct Argument {
  enum Kind { Entry, UpperEntry, FixedText, FixedFalse } kind;
  int entry = 0;               // 1 to 3, for Entry and UpperEntry
  const char *text = nullptr;  // for FixedText
};

// An entry as a page shows it: `label` null hides it; `type` empty takes what the user types
// as it stands; `keepValue` shows it without clearing what it holds.
struct PageEntry {
  const char *label = nullptr;
  std::optional<EntryType> type = std::nullopt;
  bool keepValue = false;
};

struct RoutinePage {
  const char *routine;
  const char *mode;  // the group that offers it: "Dates" or "Times"
  int place;         // of its button in the group's box, 0 at the top
  PageEntry input1, input2, input3;
  const char *outputLabel;
  bool scrollBar;
  std::initializer_list<Argument> arguments;

  // Entry `n`, 1 to 3.
  const PageEntry &entry(int n) const;
};

// Every page, the date routines first, each group in the order of its list of values.
std::span<const RoutinePage> Pages();

// The page of `routine`, null when it has none.
const RoutinePage *FindPage(const QString &routine);

// The routines of the group `mode`, in the order of its list of values, and from the top of
// its box down.
QStringList RoutinesOf(const QString &mode);
QStringList RoutinesOnScreen(const QString &mode);
// The routine at the top of the group's box, where a change of mode and Reset land:
// "atEaster" for "Dates".
QString FirstRoutine(const QString &mode);

// True when `page` can serve the routine `declared`: as many arguments, each of a type that
// its source gives. An entry with a type gives that type or its text; an entry without one,
// and a fixed text, give a String; False gives a Logical.
bool FitsDeclaration(const RoutinePage &page, const pelmira_routine &declared);

}  // namespace orlavo
