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
// One control: its object name, kind, geometry (x, y, width, height), text or
// caption, and whether it is enabled at start. A label's size is the least it
// may have; every other control's size is exact.
void AddRow(const char* name, Kind kind, QRect geometry, const char* text, bool enabled);
// Checks the control named by the current row against it.
void CheckRow(const QWidget& form);

// Object names of the controls that take the Tab key, in focus-chain order.
QStringList TabChain(const QWidget& form);

} // namespace layouttest
