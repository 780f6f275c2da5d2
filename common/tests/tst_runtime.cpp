/*
 * Checks number conversion, the random generator and its seeding from the clock against fixed
 * values, with no application object or window. A slot whose name ends in _data fills a table, and
 * QtTest runs the slot of the same name without that ending once for each row. Two tests change
 * state the whole process shares, the numeric locale and the time zone, and put it back before
 * they return, since later rows and tests run in the same process.
 */
#include "common/clock.h"
#include "common/runtime.h"

#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <limits>

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void integerToText_data();
    void integerToText();
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void realToText_data();
    void realToText();
    void realToTextFollowsLocale_data();
    void realToTextFollowsLocale();
    void truncateToWhole_data();
    void truncateToWhole();
    void generatorGolden_data();
    void generatorGolden();
    void seedFromClockReadsTheClock();
    void seedFromClockReadsUtc();
};

void RuntimeTest::integerToText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 1000 << "1000";
    QTest::newRow("negative") << -42 << "-42";
    QTest::newRow("max") << std::numeric_limits<int>::max() << "2147483647";
    // The magnitude 2147483648 does not fit an int, so a conversion that negates the value before
    // writing its digits overflows here.
    QTest::newRow("min") << std::numeric_limits<int>::min() << "-2147483648";
}

void RuntimeTest::integerToText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(common::IntegerToText(value)), text);
}

// Blanks are skipped in front only: " 12" is 12, while "12 " and a leading tab are among the
// rejected rows.
void RuntimeTest::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("max") << "2147483647" << 2147483647;
    QTest::newRow("min") << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("leading spaces") << " 12" << 12;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus zero") << "-0" << 0;
    // Decimal input is bounded by its value, not its length: 21 digits pass because eleven of them
    // are leading zeros.
    QTest::newRow("leading zeros") << "000000000002147483647" << 2147483647;
    // Hex digits give the 32-bit pattern of the int, so $FFFFFFFF is -1 and 0X80000000 is the
    // smallest int, though both exceed the decimal maximum.
    QTest::newRow("dollar all ones") << "$FFFFFFFF" << -1;
    QTest::newRow("0x lower") << "0x7fffffff" << 2147483647;
    QTest::newRow("X upper") << "X1f" << 31;
    QTest::newRow("x lower") << "x10" << 16;
    QTest::newRow("0X") << "0X80000000" << std::numeric_limits<int>::min();
    QTest::newRow("hex eight with zeros") << "$00000001" << 1;
    QTest::newRow("spaces before hex") << "  $a" << 10;
    QTest::newRow("zero") << "0" << 0;
}

void RuntimeTest::accepted()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(common::TextToInteger(text.toStdString()), value);
}

void RuntimeTest::rejected_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("one above max") << "2147483648";
    QTest::newRow("one below min") << "-2147483649";
    QTest::newRow("far too large") << "99999999999999999999999";
    QTest::newRow("sign before dollar") << "+$1";
    QTest::newRow("sign before 0x") << "-0x1";
    QTest::newRow("prefix alone") << "$";
    QTest::newRow("0x alone") << "0x";
    QTest::newRow("nine hex digits") << "$100000000";
    // Hex input is bounded by its digit count, zeros included: nine digits fail even for the value
    // 1, where the eight of $00000001 are accepted.
    QTest::newRow("nine hex digits, leading zero") << "$000000001";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("tab before digits") << "\t12";
    QTest::newRow("full-width digits") << QString::fromUtf8("１２");
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("space after sign") << "- 1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("hex digit without prefix") << "1f";
    QTest::newRow("bad hex digit") << "$1g";
    QTest::newRow("markup") << "<b>1</b>";
    // The literal is split because \02 would be read as one octal escape, and the length 3 is
    // given because the NUL would otherwise end the text after "1".
    QTest::newRow("NUL inside") << QString::fromUtf8("1\0" "2", 3);
}

void RuntimeTest::rejected()
{
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    // Without an exception QFAIL records the failure and leaves the function, so the checks in the
    // handler run only for a ConversionError.
    try {
        common::TextToInteger(utf8);
        QFAIL("no ConversionError");
    } catch (const common::ConversionError& error) {
        // Taken with its size, so that the NUL row is compared whole. The message ends without a
        // full stop; the error box in tst_form.cpp shows the same words with one.
        const std::string& message = error.message();
        QCOMPARE(QString::fromUtf8(message.data(), qsizetype(message.size())),
                 QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
        QCOMPARE(error.what(), message.c_str()); // the same, up to a NUL
        QCOMPARE(error.text(), utf8);
    }
}

// The separator is passed in, so these rows do not depend on the process's locale. It stands only
// where there is a fraction: 7.0 gives "7".
void RuntimeTest::realToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("half, point") << 5.5 << "." << "5.5";
    QTest::newRow("half, comma") << 5.5 << "," << "5,5";
    QTest::newRow("whole") << 7.0 << "," << "7";
    QTest::newRow("zero") << 0.0 << "." << "0";
    QTest::newRow("tenths") << 32.9 << "." << "32.9";
    QTest::newRow("negative tenths") << -0.9 << "," << "-0,9";
    QTest::newRow("large whole") << 2147483647.0 << "." << "2147483647";
    QTest::newRow("large tenths") << -214748364.8 << "." << "-214748364.8";
    QTest::newRow("no grouping") << 1234567.5 << "," << "1234567,5";
    // This separator takes two bytes in UTF-8, so it has to be handled as a string, not as a
    // single char.
    QTest::newRow("two-byte separator") << -0.5 << QString::fromUtf8("٫") << QString::fromUtf8("-0٫5");
}

void RuntimeTest::realToText()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(common::RealToText(value, separator.toStdString())), text);
}

// The locales besides C are made into the build tree (LOCPATH) where the
// machine has localedef and the locale sources; de_DE@mittelpunkt is ours.
void RuntimeTest::realToTextFollowsLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("C") << QByteArray("C") << 5.5 << "5.5";
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << 1234.5 << "1234,5";
    // In ISO-8859-1 the middle dot is the single byte B7, which is not valid UTF-8 by itself. The
    // expected text holds only if RealToText converts the separator from the locale's encoding.
    QTest::newRow("middle dot, ISO-8859-1")
        << QByteArray("de_DE.ISO-8859-1@mittelpunkt") << 5.5 << QString::fromUtf8("5·5");
    QTest::newRow("middle dot, UTF-8")
        << QByteArray("de_DE.UTF-8@mittelpunkt") << -0.5 << QString::fromUtf8("-0·5");
}

void RuntimeTest::realToTextFollowsLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    // When setlocale fails it leaves the current locale as it was, so skipping needs no restoring.
    if (!std::setlocale(LC_NUMERIC, locale.constData()))
        QSKIP(qPrintable("no " + QString::fromLatin1(locale) + " locale on this machine"));
    const std::string actual = common::RealToText(value);
    // Reset before the comparison, because a failing QCOMPARE returns at once and would leave this
    // locale to the rows and tests after it.
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(QString::fromStdString(actual), text);
}

void RuntimeTest::truncateToWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("whole");
    QTest::newRow("minus 0.7") << -0.7 << qint64(0);
    // Truncation goes towards zero; rounding down would give -2 here and -1 for -0.7.
    QTest::newRow("minus 1.5") << -1.5 << qint64(-1);
    QTest::newRow("0.999") << 0.999 << qint64(0);
    QTest::newRow("40.99") << 40.99 << qint64(40);
    // The whole part is 2 to the power 32, so a result passing through 32 bits would lose it.
    QTest::newRow("large") << 4294967296.5 << qint64(4294967296);
}

void RuntimeTest::truncateToWhole()
{
    QFETCH(double, value);
    QFETCH(qint64, whole);
    QCOMPARE(common::TruncateToWhole(value), whole);
}

// The states from seed 0 follow state * 134775813 + 1 modulo 2^32: 0 gives 1, 1 gives 134775814,
// and that gives 3698175007.
void RuntimeTest::generatorGolden_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<quint32>>("states");
    QTest::newRow("program start") << 0u << QList<quint32>{1u, 134775814u, 3698175007u, 870078620u};
    // The seed is the time in milliseconds since midnight: 12:34:56 is 45296 seconds, and with
    // .789 that makes 45296789.
    QTest::newRow("12:34:56.789")
        << 45296789u << QList<quint32>{2099557098u, 1162356371u, 1524927712u, 102383713u};
    QTest::newRow("23:59:59.999")
        << 86399999u << QList<quint32>{3106359292u, 4274149357u, 1451879330u, 994124331u};
}

void RuntimeTest::generatorGolden()
{
    QFETCH(quint32, seed);
    QFETCH(QList<quint32>, states);
    common::RandomGenerator generator{seed};
    for (const quint32 state : states) {
        // The generator advances first and the fraction comes from the new state, so seed 0 yields
        // 1 / 2^32, not 0. The largest state is 2^32 - 1, which keeps the fraction below 1.
        const double r = common::RandomFraction(generator);
        QCOMPARE(generator.state, state);
        QCOMPARE(r, state / 4294967296.0);
        QVERIFY(r >= 0.0 && r < 1.0);
    }
}

void RuntimeTest::seedFromClockReadsTheClock()
{
    // The start value 7 shows that seeding replaces the state and does not mix with it.
    common::RandomGenerator generator{7};
    common::SeedFromClock(generator, 45296789u);
    QCOMPARE(generator.state, 45296789u);
    QVERIFY(common::SystemTimeOfDay() < 86400000u);
}

namespace {

// Milliseconds since midnight UTC, read from the system's own clock.
std::uint32_t UtcMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The largest result is 86399 * 1000 + 999 = 86399999, well within 32 bits.
    return std::uint32_t(now.tv_sec % 86400) * 1000u + std::uint32_t(now.tv_nsec / 1000000);
}

} // namespace

// The clock the programs' deals are seeded from reads UTC wherever the
// desktop is: under a zone fourteen hours east of it, between two readings
// of the system's UTC clock.
void RuntimeTest::seedFromClockReadsUtc()
{
    // Asked separately because qgetenv gives an empty array both for an unset TZ and for an empty
    // one, and the two must be restored differently.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray zone = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        // The C library takes up the changed variable here; the guard runs on failed checks too.
        tzset();
    });
    // POSIX counts offsets westwards, so -14 means fourteen hours east of UTC. The angle brackets
    // allow a plus sign and digits in the zone's name.
    qputenv("TZ", "<+14>-14");
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // Fourteen hours is no whole number of days, so the hours differ at any time of day: 12:00 UTC
    // is 02:00 there. Equal hours mean the zone was not applied, and the test would prove nothing.
    QVERIFY2(local.tm_hour != utc.tm_hour, "the zone fourteen hours east is not in effect");

    // Tried again where the readings straddle midnight.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uint32_t before = UtcMilliseconds();
        common::RandomGenerator generator;
        common::SeedFromClock(generator, common::SystemTimeOfDay());
        const std::uint32_t after = UtcMilliseconds();
        // The count restarts at midnight, so a first reading of 86399999 and a second of 3 bracket
        // nothing, and the attempt is repeated.
        if (before > after)
            continue;
        // Both ends are included, since all three readings can fall in the same millisecond.
        QVERIFY2(before <= generator.state && generator.state <= after,
                 qPrintable(QStringLiteral("%1 read between %2 and %3").arg(generator.state).arg(before).arg(after)));
        return;
    }
    QFAIL("the clock straddled midnight three times");
}

QTEST_APPLESS_MAIN(RuntimeTest)
#include "tst_runtime.moc"
