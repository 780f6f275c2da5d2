// The texts of the edit fields, converted in one place for every program:
// what the user typed read as a number, what the program shows written as
// text.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

class QLineEdit;

namespace common {

// The field's text as a whole number (TextToInteger); throws ConversionError.
std::int32_t TypedInteger(const QLineEdit& field);

// The low eight bits of the field's number, as a seat number is kept.
std::uint8_t TypedByte(const QLineEdit& field);

// A number as the fields show it (IntegerToText).
QString Shown(std::int32_t value);

// A text of the rules (UTF-8) as a field shows it.
QString Shown(const std::string& text);

} // namespace common
