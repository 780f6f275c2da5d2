#include "common/look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>

#include <utility>

namespace common {

QPalette::ColorRole RoleOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::BtnFace:
        return QPalette::Button;
    case SystemColour::ActiveBorder:
        return QPalette::Window;
    case SystemColour::WindowText:
        return QPalette::WindowText;
    }
    return QPalette::Window;
}

void ApplyLook()
{
    // Liberation Sans at 11 pixels comes closest to the widths the layouts
    // were drawn for; DejaVu Sans is wider and clips some button captions.
    const QString wanted = QStringLiteral("MS Sans Serif");
    const QStringList substitutes{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(wanted, substitutes);
    // Name the first installed family directly: looking up a family that is
    // missing costs the font database a round through its aliases.
    QString family = wanted;
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : QStringList{wanted} + substitutes) {
        if (installed.contains(candidate)) {
            family = candidate;
            break;
        }
    }
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    // Text keeps its colour in an inactive window. The palette is set only
    // where that changes a colour (see SetBackground).
    QPalette palette = QApplication::palette();
    const QColor text = palette.color(RoleOf(SystemColour::WindowText));
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    if (palette != QApplication::palette())
        QApplication::setPalette(palette);
}

namespace {

// Paints the widget's background in the given system colour. The palette is
// set only where that changes a colour: a palette set on the application or
// on a widget gives every control below it a palette of its own, and the
// style caches the look of its buttons per palette.
void SetBackground(QWidget& widget, SystemColour colour)
{
    QPalette palette = widget.palette();
    const QPalette desktop = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, desktop.color(group, RoleOf(colour)));
    if (palette != widget.palette())
        widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The system colour a layout names: "clBtnFace", "clActiveBorder" or
// "clWindowText"; false for any other name.
bool SystemColourNamed(const QString& name, SystemColour& colour)
{
    static const std::pair<const char*, SystemColour> kNames[] = {{"clBtnFace", SystemColour::BtnFace},
                                                                   {"clActiveBorder", SystemColour::ActiveBorder},
                                                                   {"clWindowText", SystemColour::WindowText}};
    for (const auto& [text, value] : kNames) {
        if (name == QLatin1String(text)) {
            colour = value;
            return true;
        }
    }
    return false;
}

// The background a layout names on a widget, where it names one.
void ApplyBackground(QWidget& widget)
{
    const QVariant name = widget.property("background");
    if (!name.isValid())
        return;
    SystemColour colour{};
    if (!SystemColourNamed(name.toString(), colour))
        qFatal("%s: unknown background colour \"%s\"", qPrintable(widget.objectName()), qPrintable(name.toString()));
    SetBackground(widget, colour);
}

} // namespace

void ApplyBackgrounds(QWidget& form)
{
    ApplyBackground(form);
    for (QWidget* control : form.findChildren<QWidget*>())
        ApplyBackground(*control);
}

void AutoSizeLabels(QWidget& form)
{
    for (QLabel* label : form.findChildren<QLabel*>())
        label->resize(label->sizeHint());
}

} // namespace common
