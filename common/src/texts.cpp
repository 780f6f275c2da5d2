/*
 * Carries values between edit fields and the program's integers and strings; the two writers leave
 * a control alone when it already holds the text.
 */
#include "common/texts.h"

#include "common/runtime.h"

#include <QLineEdit>

namespace common {

std::int32_t TypedInteger(const QLineEdit& field) { return TextToInteger(field.text().toStdString()); }

std::uint8_t TypedByte(const QLineEdit& field) { return LowByte(TypedInteger(field)); }

QString Shown(std::int32_t value) { return QString::fromStdString(IntegerToText(value)); }

QString Shown(const std::string& text) { return QString::fromStdString(text); }

void Write(QLineEdit& field, const QString& text)
{
    // QLineEdit::setText drops the selection and undo history and moves the cursor to the end, so
    // an equal text is not set again.
    if (field.text() != text)
        field.setText(text);
}

void Describe(QWidget& control, const QString& description)
{
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

} // namespace common
