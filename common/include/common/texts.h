// The texts of the edit fields, converted in one place for every program:
// what the user typed read as a number, what the program shows written as
// text; and the writing of a control's text and description.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

class QLineEdit;
class QWidget;

namespace common {

// The field's text as a whole number (TextToInteger); throws ConversionError.
std::int32_t TypedInteger(const QLineEdit& field);

// The low eight bits of the field's number, as a seat number is kept.
std::uint8_t TypedByte(const QLineEdit& field);

// A number as the fields show it (IntegerToText).
QString Shown(std::int32_t value);

// A text of the rules (UTF-8) as a field shows it.
QString Shown(const std::string& text);

// Writes the field's text, and the control's description, where they
// differ from what it has. The toolkit writes even the same text anew: it
// tells the screen reader of a change (of the whole text, and of the
// caret, which goes to the end), and after a click that writes many
// controls the screen reader, flooded, drops the news said after it.
void Write(QLineEdit& field, const QString& text);
void Describe(QWidget& control, const QString& description);

} // namespace common
