/*
 * Supplies the random input and the shared checks for tests that play on a window. The draws come
 * from one generator seeded at construction, so the same seed with the same sequence of calls
 * repeats a run, and an added or dropped draw shifts what follows it.
 */
#include "randomplay.h"

#include "common/runtime.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtGlobal>

#include <array>

namespace randomplay {

Play::Play()
{
    bool ok = false;
    const qulonglong given = qEnvironmentVariable("KT_RANDOM_SEED").toULongLong(&ok);
    // Only a decimal number counts: 42 or 0 is taken as the seed, while an unset variable or abc
    // gives 20261222.
    seed_ = ok ? given : 20261222u;
    generator_.seed(seed_);
    qInfo("random play seed %llu (replay with KT_RANDOM_SEED=%llu)", static_cast<unsigned long long>(seed_),
          static_cast<unsigned long long>(seed_));
}

int Play::Steps(int standard)
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("KT_RANDOM_STEPS", &ok);
    // An unset, unreadable, zero or negative setting gives the standard count.
    return ok && given > 0 ? given : standard;
}

// Both ends are included, and low must not exceed high.
int Play::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }

// With 0 percent this is never true, with 100 always.
bool Play::Chance(int percent) { return Between(1, 100) <= percent; }

QString Play::Text()
{
    static const std::array<QString, 10> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const std::array<QString, 24> kPieces{
        "+",  "-",  "$",  "0x", "0X", "x",     "X",      " ",  "\t",     "a",  "F",  "g",
        "ä",  "ß",  "<b>", "</b>", "&amp;", "'",  "%s", ".",  ",",  "2147483647", "-2147483648", "4294967296"};
    // The draws 4 to 9 reach the default, so about six texts in ten are mixed pieces.
    switch (Between(0, 9)) {
    case 0:
        return {};
    case 1: // a seat or list-sized number, the common case
        return QString::number(Between(-3, 6));
    case 2:
        // The lowest value is written as a difference because 2147483648 does not fit an int.
        return QString::number(Between(-2147483647 - 1, 2147483647));
    case 3: { // very long
        QString text;
        const int length = Between(100, 5000);
        for (int i = 0; i < length; ++i)
            text += kDigits[static_cast<std::size_t>(Between(0, 9))];
        return text;
    }
    default: { // a few pieces of any kind
        QString text;
        const int pieces = Between(1, 6);
        // Pieces can join into near-numbers: -, 0x and 7 make -0x7.
        for (int i = 0; i < pieces; ++i)
            text += Chance(50) ? kDigits[static_cast<std::size_t>(Between(0, 9))]
                               : kPieces[static_cast<std::size_t>(Between(0, kPieces.size() - 1))];
        return text;
    }
    }
}

std::optional<std::int32_t> Converted(const QString& text)
{
    // Only ConversionError means that the text does not convert; another exception goes on to the
    // caller.
    try {
        return common::TextToInteger(text.toStdString());
    } catch (const common::ConversionError&) {
        return std::nullopt;
    }
}

QString ButtonName(const QWidget& control)
{
    return qobject_cast<const QPushButton*>(&control) ? control.objectName() : QString();
}

void CheckTextsWithAllControlsOn(const QWidget& form, const formtest::Texts& expected, const QString& clicked,
                                 const QByteArray& where)
{
    const QByteArray texte = formtest::Difference(formtest::AllTexts(form), expected);
    QVERIFY2(texte.isEmpty(), (where + " after " + clicked.toUtf8() + ":" + texte).constData());
    // isEnabled() is also false under a disabled parent, while isHidden() does not count a child
    // as hidden merely because its parent is not shown.
    for (const QWidget* w : form.findChildren<QWidget*>())
        QVERIFY2(w->isEnabled() && !w->isHidden(), (where + " " + w->objectName().toUtf8()).constData());
}

} // namespace randomplay
