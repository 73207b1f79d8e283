// The workbench's pages, one per routine, and the routines' declarations.
//
// A page says how the three entries and the result are labelled, which entries are shown,
// whether the description has a scroll bar, the description itself, and what Run hands the
// routine. The declarations give every public routine of the library with its argument
// and result types, in the library's order; Run converts the entries to those types.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

#include "pelmira.h"

namespace orlavo {

// One argument of a Run: an entry's value converted to the declared type, the same upper-
// cased, or a fixed value.
struct Argument {
  enum Kind { Entry, UpperEntry, FixedText, FixedFalse } kind;
  int entry = 0;               // 1 to 3, for Entry and UpperEntry
  const char *text = nullptr;  // for FixedText
};

// An entry as a page shows it: `label` null hides it; `keepValue` shows it without
// clearing what it holds.
struct EntrySlot {
  const char *label = nullptr;
  bool keepValue = false;
};

struct RoutinePage {
  const char *routine;
  EntrySlot input1, input2, input3;
  const char *outputLabel;
  bool scrollBar;
  const char *description;
  std::initializer_list<Argument> arguments;
};

struct Declaration {
  const char *routine;
  std::initializer_list<int> argumentTypes;  // PELMIRA_DATE ...
  int resultType;
};

// The page of `routine`, null when it has none.
const RoutinePage *FindPage(const QString &routine);

// The declaration of `routine`, null when the library has no such routine.
const Declaration *FindDeclaration(const QString &routine);

// The values of the two routine fields, in their list order and from top to bottom.
extern const QStringList kDateRoutines;
extern const QStringList kTimeRoutines;
extern const QStringList kTimeRoutinesOnScreen;

}  // namespace orlavo
