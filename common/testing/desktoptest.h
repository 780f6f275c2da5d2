// Checks of a window as the desktop meets it, shared by the tests of the four
// programs: the accessibility tree and the descriptions it says as play goes
// on, the keyboard, the fit of every text at the scale the test runs at, and
// the program's icon and desktop entry.
//
//   void accessible_data()   { desktoptest::AddAccessibleColumns(); desktoptest::AddAccessible(...); ... }
//   void accessible()        { desktoptest::CheckAccessible(form); }
//   void descriptions_data() { desktoptest::AddDescriptionColumns(); desktoptest::AddDescriptions(...); ... }
//   void descriptions()      { desktoptest::CheckDescriptions(form); }
#pragma once

#include <QAccessible>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace desktoptest {

// States as a screen reader gets them, in words: "disabled", "focusable",
// "focused", "checkable", "checked", "editable", "readonly" (labels), in
// this order and separated by blanks. Other states are left out.
QString StatesOf(QAccessible::State state);

void AddAccessibleColumns();
// One control: its object name, its role, the name a screen reader reads
// out, and its states.
void AddAccessible(const char* object, QAccessible::Role role, const char* name, const char* states);
// The window itself, by its object name: a frame named by its caption.
void AddWindow(const char* object, const char* name, const char* states = "");
// Rows of the usual kinds, with the states a control of that kind has at
// start unless others are given. A label that stands for a field names it:
// the label is a label for that field, and the field is labelled by it and
// by no label that names another field.
void AddLabel(const char* object, const char* name, const char* field = nullptr);
void AddEdit(const char* object, const char* name, const char* states = "focusable editable");
void AddButton(const char* object, const char* name, const char* states = "focusable");
void AddCheckBox(const char* object, const char* name);
// Checks the control of the current row, found through the window's
// accessibility tree, not through the widget: its role, name and states,
// at most one label, saying the field's whole name,
// the labels it is labelled by, and for a label the field it labels.
void CheckAccessible(QWidget& form);

// What a screen reader says besides names, states and texts: the
// descriptions, by object name, of the window and its controls after the
// buttons named are clicked in turn on a fresh window. Every other control
// has none.
using Descriptions = QMap<QString, QString>;
void AddDescriptionColumns();
void AddDescriptions(const char* phase, const QStringList& clicks, const Descriptions& descriptions);
// The same description for each of the controls.
Descriptions Describe(const QStringList& objects, const char* description);
// Plays the clicks of the current row on the form, each on an enabled
// button and without an error box, and checks every description.
void CheckDescriptions(QWidget& form);

// The window's own node: a window named "Form1" whose children are exactly
// its controls, each one found again by its widget, and its announcer: a
// notification of no size that takes no focus.
void CheckWindowNode(QWidget& form, int controls);

// Shows the window and waits until it is active, so that it takes keys.
bool Activate(QWidget& form);
// Presses Tab until the named control has the focus; false when it never
// gets it within one round of the window.
bool TabTo(const QString& name);
// Presses Space on the control that has the focus.
void PressSpace();

// Keys pressed as a keyboard user does, counted: the focus moved to a
// control the shorter way round (Tab or Shift+Tab), or with Tab alone,
// then Space.
class Keyboard {
public:
    enum Way { Shorter, Forward };
    explicit Keyboard(Way way = Shorter) : way_(way) {}
    // Moves the focus to the named control; false where it never gets it.
    bool MoveTo(const QString& name);
    // Moves the focus to the named control and presses Space there.
    bool Press(const QString& name);
    int presses() const { return presses_; }

private:
    Way way_;
    int presses_ = 0;
};

// Every button and check box shows its whole caption; every label, sized to
// its caption, lies inside the window and overlaps no other control.
void CheckCaptionsFit(const QWidget& form);
void CheckNoOverlap(const QWidget& form);

void AddTextColumns();
// The longest text the program writes into an edit field (or that a user
// types into a number field).
void AddText(const char* edit, const char* text);
// The text of the current row, written into its field as the program
// writes it, shows from its start and fits the field whole (blanks at its
// end aside).
void CheckTextFits(QWidget& form);

// Shown, the window's frame lies inside the screen's available area, and
// every control can be brought into view whole (by scrolling where the
// client scrolls, and by Tab).
void CheckFitsScreen(QWidget& form);

// The test runs at the scale factor its environment asks for.
void CheckScale(const QWidget& form);

// The icon compiled into the program holds every size from 16 to 256
// pixels, and the start gives it to the windows with the desktop entry's
// name.
void CheckProgramIcon(const QString& program);
// The desktop entry of the program names the same icon and command as the
// start and the executable.
void CheckDesktopEntry(const QString& program);

} // namespace desktoptest
