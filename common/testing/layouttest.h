// Layout checks shared by the window tests. Each window test types its own
// rows from the layout tables and runs them through these checks:
//
//   void layout_data() { layouttest::AddColumns(); layouttest::AddRow(...); ... }
//   void layout()      { layouttest::CheckRow(form); }
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

namespace layouttest {

enum class Kind { Label, Edit, Button, CheckBox };

void AddColumns();
// One control other than a label: its object name, kind, geometry (x, y,
// width, height), text or caption, and whether it is enabled at start.
void AddRow(const char* name, Kind kind, QRect geometry, const char* text, bool enabled);
// One label: its top-left corner and caption. Labels size themselves to
// their caption, so the row holds no size: the check is that the caption
// fits.
void AddLabel(const char* name, QPoint topLeft, const char* text, bool enabled = true);
// Checks the control named by the current row against it.
void CheckRow(const QWidget& form);

// Object names of the controls that take the Tab key, in focus-chain order.
QStringList TabChain(const QWidget& form);

} // namespace layouttest
