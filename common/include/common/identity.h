// What the desktop and assistive technology know the program and its window
// by: its name, its desktop entry's id, its icon, the toolkit's texts in the
// desktop's language, the form a named window.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

namespace common {

// Program file name without extension: the title of the error box.
QString ProgramName();

// The name the desktop knows the program by: the application-id prefix, a
// dot and the program's name. Its desktop entry, icon and metainfo file are
// named so.
QString DesktopFileName(const QString& program = ProgramName());

// The program's icon from the pixels compiled into it, one size each under
// ":/icon/" ("16.argb" to "256.argb": the size's entry of the window
// system's icon property, made from packaging/icons at build time); null
// where the program has none.
QIcon ProgramIcon();

// Names the program's desktop entry to the toolkit (a Wayland desktop finds
// its icon and groups its windows by it) and gives every window the
// program's icon: on X11 each window and dialog gets the icon property,
// sent as it is kept, when it is shown; elsewhere the icon is the
// application's. Call after the application object exists, before the
// first window.
void ApplyDesktopIdentity();

// The toolkit's own texts (the fields' context menu, the error box's
// button) in the desktop's language, where its translations are installed.
// The programs' captions and messages are German in every language.
void LoadToolkitTranslations();

// Lets started forms be windows to assistive technology. Once per
// application.
void InstallAccessibleForms();

// The form is a window to assistive technology, named by its caption; the
// toolkit makes a plain widget a client area.
void StartAccessibleWindow(QWidget& form);

} // namespace common
