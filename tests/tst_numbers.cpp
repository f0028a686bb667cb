/*
 * Runs the number readers, the number writers and checked arithmetic through Qt Test rows. Each
 * *_data slot lists a locale, an input, and either the expected value or the kind of failure, and
 * the matching slot runs the call through failureOf and compares. A Failure is thrown on error,
 * and failureOf reports as text how the call failed: the rows expect "overflow", "mismatch" or
 * nothing. The integer rows fix a range of -32768 to 32767 and round halves to even. The real rows
 * show that the decimal separator is the only character that depends on the locale, both when
 * reading and when writing.
 */
#include "arithmetic.h"
#include "conversions.h"
#include "failure.h"
#include "failureof.h"

#include <QtTest>
#include <limits>

using namespace valtrena;

namespace {

// Spanish writes a comma for decimals and a point for grouping, and English does the reverse, so
// the rows use both to show that the wrong character is refused under each locale.
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale english(QLocale::English, QLocale::UnitedStates);
// Its decimal separator is neither a comma nor a point, but U+066B.
const QLocale arabic(QLocale::Arabic, QLocale::Egypt);

// Ten to the 400th power written out in digits is far beyond the largest double, about 1.8e308, so
// both readers must report overflow for it.
QString hugeNumber()
{
    return QLatin1Char('1') + QString(400, QLatin1Char('0'));
}

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void textToInteger_data();
    void textToInteger();
    void textToReal_data();
    void textToReal();
    void mismatchKeepsTheEntry();
    void realToText_data();
    void realToText();
    void writtenNumbersReadBackInEveryLocale();
    void integerToText_data();
    void integerToText();
    void integerArithmetic_data();
    void integerArithmetic();
    void realProductBeyondDoubleRangeOverflows();
};

void TestNumbers::textToInteger_data()
{
    // The columns are the locale to read under, the text as typed, the expected integer, and the
    // failure kind; when a failure is expected, value is 0 and is never compared.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("failure");

    QTest::newRow("plain") << spanish << "7" << 7 << "";
    QTest::newRow("zero") << spanish << "0" << 0 << "";
    QTest::newRow("negative zero with a fraction") << spanish << "-0,00" << 0 << "";
    QTest::newRow("negative") << spanish << "-12" << -12 << "";
    QTest::newRow("plus sign") << spanish << "+5" << 5 << "";
    QTest::newRow("blanks around") << spanish << "  42 " << 42 << "";
    // 32767 and -32768 are the accepted limits, and one step past either must overflow rather than
    // wrap or clamp.
    QTest::newRow("largest") << spanish << "32767" << 32767 << "";
    QTest::newRow("smallest") << spanish << "-32768" << -32768 << "";
    QTest::newRow("one above") << spanish << "32768" << 0 << "overflow";
    QTest::newRow("one below") << spanish << "-32769" << 0 << "overflow";
    QTest::newRow("40000") << spanish << "40000" << 0 << "overflow";
    // Seven to ten digits: past what the reading adds up in an int, they
    // must not wrap round into the range.
    QTest::newRow("7 digits") << spanish << "1000000" << 0 << "overflow";
    QTest::newRow("7 digits, negative") << spanish << "-9999999" << 0 << "overflow";
    // 16842753 is 257 × 65536 + 1, so truncating it to 16 bits gives 1, and 4294967297 is 2^32 +
    // 1, which is also 1 in 32 bits. Both must overflow, which shows the range is checked before
    // any narrowing.
    QTest::newRow("8 digits wrapping to 16 bits as 1") << spanish << "16842753" << 0 << "overflow";
    QTest::newRow("10 digits wrapping to 32 bits as 1")
        << spanish << "4294967297" << 0 << "overflow";
    // -2147483648 fits a 32-bit int exactly, yet it is still far outside the accepted range.
    QTest::newRow("10 digits, negative") << spanish << "-2147483648" << 0 << "overflow";
    // Leading zeros add digits but not size, so ten typed digits still read as 12345.
    QTest::newRow("10 digits, leading zeros") << spanish << "0000012345" << 12345 << "";
    // 1234,5678 rounds to 1235: the digits after the separator only decide the rounding and never
    // push the count of digits into overflow.
    QTest::newRow("8 digits, most after the separator") << spanish << "1234,5678" << 1235 << "";
    // 1234567E-3 is 1234.567, so the range check applies to the scaled value and not to how many
    // digits the mantissa has.
    QTest::newRow("7 digits brought down by the exponent") << spanish << "1234567E-3" << 1235 << "";
    QTest::newRow("400 digits") << spanish << hugeNumber() << 0 << "overflow";
    // Ties go to the even neighbour, so 7,5 rises to 8 and 2,5 falls to 2, while any nonzero digit
    // after the half, as in 2,51, breaks the tie upwards.
    QTest::newRow("half up to even") << spanish << "7,5" << 8 << "";
    QTest::newRow("half down to even") << spanish << "2,5" << 2 << "";
    QTest::newRow("digit right after the half") << spanish << "2,51" << 3 << "";
    // Zeros after the half leave it a half, rounded to even either way.
    QTest::newRow("zero after the half") << spanish << "2,50" << 2 << "";
    QTest::newRow("zeros after the half") << spanish << "2,500" << 2 << "";
    QTest::newRow("zero after the half, odd") << spanish << "3,50" << 4 << "";
    // The sign is applied symmetrically: -2,50 ties to -2 and -3,50 to -4.
    QTest::newRow("zero after a negative half") << spanish << "-2,50" << -2 << "";
    QTest::newRow("zero after a negative half, odd") << spanish << "-3,50" << -4 << "";
    QTest::newRow("zero after the half, point") << english << "2.50" << 2 << "";
    QTest::newRow("zeros after the half, point") << english << "2.500" << 2 << "";
    QTest::newRow("zero after the half, odd, point") << english << "3.50" << 4 << "";
    QTest::newRow("zero after a negative half, point") << english << "-2.50" << -2 << "";
    // 0,50 lies halfway between 0 and 1 and takes the even 0.
    QTest::newRow("half of zero") << spanish << "0,50" << 0 << "";
    // 250E-2 becomes 2.5 after scaling, so the tie rule also applies to values produced by the
    // exponent.
    QTest::newRow("half from the exponent") << spanish << "250E-2" << 2 << "";
    QTest::newRow("fraction rounds") << spanish << "-3,7" << -4 << "";
    // 32767,5 ties to the even 32768, which is out of range, while -32768,5 ties to the even
    // -32768, which is in range.
    QTest::newRow("rounds out of range") << spanish << "32767,5" << 0 << "overflow";
    QTest::newRow("rounds onto smallest") << spanish << "-32768,5" << -32768 << "";
    QTest::newRow("point under en_US") << english << "7.5" << 8 << "";
    QTest::newRow("arabic separator under ar_EG") << arabic << "7\u066B5" << 8 << "";
    // Under ar_EG only U+066B separates the decimals, so a comma there is a mismatch, just as a
    // point is under es_ES.
    QTest::newRow("comma under ar_EG") << arabic << "7,5" << 0 << "mismatch";
    QTest::newRow("below 1 rounds up") << spanish << "0,7" << 1 << "";
    QTest::newRow("no integer part") << spanish << ",9" << 1 << "";
    QTest::newRow("below a half") << spanish << "-0,07" << 0 << "";
    QTest::newRow("point under es_ES") << spanish << "7.5" << 0 << "mismatch";
    QTest::newRow("comma under en_US") << english << "7,5" << 0 << "mismatch";
    // Group separators are refused: 1.000 under es_ES and 1,000 under en_US are mismatches, not
    // 1000 or 1.
    QTest::newRow("thousands es") << spanish << "1.000" << 0 << "mismatch";
    QTest::newRow("thousands en") << english << "1,000" << 0 << "mismatch";
    // Empty or blank-only text is a mismatch, not zero, and blanks are allowed only around the
    // number, never inside it as in "1 2".
    QTest::newRow("empty") << spanish << "" << 0 << "mismatch";
    QTest::newRow("blanks only") << spanish << "   " << 0 << "mismatch";
    QTest::newRow("letters") << spanish << "abc" << 0 << "mismatch";
    QTest::newRow("trailing letter") << spanish << "12a" << 0 << "mismatch";
    QTest::newRow("inner blank") << spanish << "1 2" << 0 << "mismatch";
    // The exponent takes E or e and an optional sign, but it needs at least one digit and no
    // fraction of its own.
    QTest::newRow("exponent") << spanish << "1E3" << 1000 << "";
    QTest::newRow("small e, signed exponent") << spanish << "25e-1" << 2 << "";
    // 1E400 overflows with either sign, but -1E-400 is so small that it reads as 0 with no
    // failure, because underflow is not treated as overflow.
    QTest::newRow("exponent beyond double") << spanish << "1E400" << 0 << "overflow";
    QTest::newRow("negative exponent beyond double") << spanish << "-1E400" << 0 << "overflow";
    QTest::newRow("exponent below double") << spanish << "-1E-400" << 0 << "";
    QTest::newRow("exponent without digits") << spanish << "1E" << 0 << "mismatch";
    QTest::newRow("exponent alone") << spanish << "E5" << 0 << "mismatch";
    QTest::newRow("fraction in exponent") << spanish << "1E2,5" << 0 << "mismatch";
    // A double would read both as ties and round them the wrong way.
    QTest::newRow("just above a half") << spanish << "2,50000000000000000001" << 3 << "";
    QTest::newRow("just below the largest half")
        << spanish << "32767,4999999999999999999" << 32767 << "";
    // Only decimal notation in ASCII digits is read: a hex prefix, a doubled sign, a lone sign or
    // separator, inf, nan and Arabic-Indic digits are all mismatches.
    QTest::newRow("hexadecimal") << spanish << "0x10" << 0 << "mismatch";
    QTest::newRow("two signs") << spanish << "--1" << 0 << "mismatch";
    QTest::newRow("sign alone") << spanish << "-" << 0 << "mismatch";
    QTest::newRow("separator alone") << spanish << "," << 0 << "mismatch";
    QTest::newRow("inf") << spanish << "inf" << 0 << "mismatch";
    QTest::newRow("nan") << english << "nan" << 0 << "mismatch";
    QTest::newRow("arabic-indic digits") << spanish << "\u0661\u0662" << 0 << "mismatch";
}

void TestNumbers::textToInteger()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, failure);

    Integer result = 0;
    // The lambda writes the result through a reference, and value is compared only when no failure
    // was reported, because a thrown call leaves result at its initial 0.
    QCOMPARE(failureOf([&] { result = valtrena::textToInteger(text, locale); }), failure);
    if (failure.isEmpty())
        QCOMPARE(int{result}, value);
}

void TestNumbers::textToReal_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // The columns are the same as in the integer rows but the value is a double; no rounding
    // applies here, and the limit is the double range instead of -32768 to 32767.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("failure");

    QTest::newRow("comma under es_ES") << spanish << "2,5" << 2.5 << "";
    QTest::newRow("point under en_US") << english << "2.5" << 2.5 << "";
    QTest::newRow("point under es_ES") << spanish << "2.5" << 0.0 << "mismatch";
    QTest::newRow("arabic separator under ar_EG") << arabic << "-2\u066B5" << -2.5 << "";
    QTest::newRow("point under ar_EG") << arabic << "2.5" << 0.0 << "mismatch";
    QTest::newRow("below 1") << spanish << "0,7" << 0.7 << "";
    QTest::newRow("negative integral") << spanish << "-18" << -18.0 << "";
    QTest::newRow("no integer part") << spanish << ",5" << 0.5 << "";
    // Either side of the separator may be empty: ,5 reads as 0.5 and 5, reads as 5.
    QTest::newRow("no fraction digits") << spanish << "5," << 5.0 << "";
    QTest::newRow("beyond int16") << spanish << "123456" << 123456.0 << "";
    QTest::newRow("7 digits") << spanish << "1234567" << 1234567.0 << "";
    // Ten-digit values that would overflow the integer reader read exactly here, since a double
    // holds integers of this size without loss.
    QTest::newRow("10 digits") << spanish << "-9876543210" << -9876543210.0 << "";
    QTest::newRow("10 digits with a fraction") << spanish << "4294967297,5" << 4294967297.5 << "";
    QTest::newRow("beyond double") << spanish << hugeNumber() << 0.0 << "overflow";
    // A 1 after four hundred zeros underflows to 0.0 with no failure, the same as -1E-400 in the
    // integer rows.
    QTest::newRow("below double") << spanish << "0," + QString(400, QLatin1Char('0')) + "1" << 0.0
                                  << "";
    QTest::newRow("empty") << spanish << "" << 0.0 << "mismatch";
    QTest::newRow("letters") << spanish << "abc" << 0.0 << "mismatch";
    QTest::newRow("exponent") << english << "2.5e3" << 2500.0 << "";
    QTest::newRow("as written") << spanish << "-1,5E+300" << -1.5e300 << "";
    QTest::newRow("exponent beyond double") << spanish << "1E309" << 0.0 << "overflow";
    QTest::newRow("negative beyond double") << spanish << "-1E400" << 0.0 << "overflow";
    // An exponent too long for any machine integer must still be reported as overflow.
    QTest::newRow("huge exponent") << spanish << "1E99999999999999999999" << 0.0 << "overflow";
    QTest::newRow("exponent sign alone") << spanish << "1E-" << 0.0 << "mismatch";
    // U+2212 is not accepted as a minus sign; only the ASCII hyphen-minus counts.
    QTest::newRow("unicode minus") << spanish << "\u22122,5" << 0.0 << "mismatch";
    QTest::newRow("nan") << english << "nan" << 0.0 << "mismatch";
    QTest::newRow("infinity") << english << "-infinity" << 0.0 << "mismatch";
    // A second separator makes the whole text a mismatch.
    QTest::newRow("two separators") << spanish << "1,2,3" << 0.0 << "mismatch";
}

void TestNumbers::textToReal()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, failure);

    double result = 0;
    QCOMPARE(failureOf([&] { result = valtrena::textToReal(text, locale); }), failure);
    if (failure.isEmpty())
        QCOMPARE(result, value);
}

void TestNumbers::mismatchKeepsTheEntry()
{
    try {
        valtrena::textToInteger(QStringLiteral(" abc"), spanish);
        QFAIL("abc was accepted");
    } catch (const Failure &failure) {
        // entry() must return the text untrimmed, with its leading blank still in place.
        QCOMPARE(failure.entry(), QStringLiteral(" abc"));
    }
}

void TestNumbers::realToText_data()
{
    // The written form uses no grouping and drops trailing zeros. The rows show fifteen
    // significant digits kept and an error in the sixteenth hidden, and very large or very small
    // magnitudes switch to E notation with a sign and at least two exponent digits.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("integral") << spanish << 7.0 << "7";
    QTest::newRow("negative integral") << spanish << -18.0 << "-18";
    QTest::newRow("no grouping") << spanish << 32749.0 << "32749";
    QTest::newRow("no grouping en") << english << 1234567.0 << "1234567";
    QTest::newRow("comma") << spanish << 2.5 << "2,5";
    QTest::newRow("point") << english << 2.5 << "2.5";
    // As a double, 0.1 * 3 is 0.30000000000000004, and the written form drops that tail.
    QTest::newRow("rounding hidden") << spanish << 0.1 * 3 << "0,3";
    // 0.8999999999999999: wrong in the 16th digit, which is not shown.
    QTest::newRow("rounding hidden in the 16th digit") << spanish << 0.3 * 3 << "0,9";
    QTest::newRow("fifteen digits") << spanish << 123456789012345.0 << "123456789012345";
    // Negative zero is written as 0, with no sign.
    QTest::newRow("negative zero") << spanish << -0.0 << "0";
    QTest::newRow("large") << spanish << 1e308 << "1E+308";
    QTest::newRow("small") << spanish << -2.5e-5 << "-2,5E-05";
    // Only the separator comes from the locale: no U+2212 minus, no native digits.
    QTest::newRow("basque minus") << QLocale(QLocale::Basque, QLocale::Spain) << -2.5 << "-2,5";
    // Under ar_EG the separator is U+066B, while the digits and the minus sign stay ASCII.
    QTest::newRow("arabic digits") << arabic << -2.5 << "-2\u066B5";
}

void TestNumbers::realToText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(valtrena::realToText(value, locale), text);
}

void TestNumbers::writtenNumbersReadBackInEveryLocale()
{
    // The values cover negatives, an inexact product, an exact binary fraction, both ends of the
    // double range (5e-324 is the smallest positive subnormal), negative zero, and values written
    // in E notation.
    const double values[] = {
        -2.5,   0.1 * 3, 1234567.125, 32767, -1e308,
        2.5e-5, 5e-324,  1e15,        -0.0,  std::numeric_limits<double>::max()};
    // Every locale Qt knows is tried, and the size check stops an empty or nearly empty list from
    // letting the loop pass without testing anything.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        const QString separator = locale.decimalPoint();
        for (const double value : values) {
            const QString text = valtrena::realToText(value, locale);
            const QString where = locale.name() + QStringLiteral(": ") + text;
            QString rest = text;
            // Once the separator is removed, only ASCII digits, signs and E may remain; for
            // example, "-2,5E-05" under es_ES leaves "-25E-05".
            rest.remove(separator);
            for (const QChar c : std::as_const(rest))
                QVERIFY2((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'E',
                         qPrintable(where));
            double back = 0;
            QCOMPARE(failureOf([&] { back = valtrena::textToReal(text, locale); }), QString());
            // The value read back must lie within a relative 1e-14 of the original. For -0.0 the
            // bound is 0, and for 5e-324 the product underflows to 0, so both must read back
            // exactly.
            QVERIFY2(std::abs(back - value) <= std::abs(value) * 1e-14, qPrintable(where));
            // Writing the value that was read back must give the same text again, so repeated
            // round trips do not drift.
            QCOMPARE(valtrena::realToText(back, locale), text);
        }
    }
}

void TestNumbers::integerToText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("positive") << 7 << "7";
    QTest::newRow("negative") << -12 << "-12";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("largest") << 32767 << "32767";
    QTest::newRow("smallest") << -32768 << "-32768";
}

void TestNumbers::integerToText()
{
    QFETCH(int, value);
    QFETCH(QString, text);

    // Locale grouping ("32.767" in Spanish) must not leak into integers.
    QLocale::setDefault(spanish);
    // integerToText takes no locale, so the default locale is set around the call to show that
    // Spanish grouping never reaches it; the system locale is restored afterwards so later slots
    // see the usual default.
    QCOMPARE(valtrena::integerToText(Integer(value)), text);
    QLocale::setDefault(QLocale::system());
}

void TestNumbers::integerArithmetic_data()
{
    // a and b are turned into Integer, whose range the rows place at -32768 to 32767, and result
    // is compared only when no overflow is expected.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("result");
    // The operation as the error message writes it; "" when the result fits.
    QTest::addColumn<QString>("overflow");

    QTest::newRow("sum") << "+" << 20000 << 12767 << 32767 << "";
    QTest::newRow("sum above") << "+" << 20000 << 12768 << 0 << "20000 + 12768 = 32768";
    QTest::newRow("increment past max") << "+" << 32767 << 1 << 0 << "32767 + 1 = 32768";
    QTest::newRow("sum below") << "+" << -32768 << -1 << 0 << "-32768 + -1 = -32769";
    QTest::newRow("square 181") << "*" << 181 << 181 << 32761 << "";
    QTest::newRow("square -181") << "*" << -181 << -181 << 32761 << "";
    // 181 × 181 = 32761 fits, but 182 × 182 = 33124 does not; the message shows the true result
    // rather than a wrapped one, and writes × for products.
    QTest::newRow("square 182") << "*" << 182 << 182 << 0 << "182 × 182 = 33124";
    QTest::newRow("product to smallest") << "*" << -16384 << 2 << -32768 << "";
    // -16384 × 2 lands exactly on -32768, while -32768 × -1 would need 32768, so negating the
    // smallest value overflows.
    QTest::newRow("negate smallest") << "*" << -32768 << -1 << 0 << "-32768 × -1 = 32768";
}

void TestNumbers::integerArithmetic()
{
    QFETCH(QString, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, result);
    QFETCH(QString, overflow);

    const Integer x = Integer(a);
    const Integer y = Integer(b);
    try {
        // Any operation text other than "+" selects multiplication.
        const Integer actual = operation == "+" ? checkedAdd(x, y) : checkedMultiply(x, y);
        // Getting here means no Failure was thrown, which is correct only for rows whose overflow
        // column is empty.
        QVERIFY2(overflow.isEmpty(), "no overflow");
        QCOMPARE(int{actual}, result);
    } catch (const Failure &failure) {
        // The overflow column holds the exact text of operation(), including the operands and the
        // true result.
        QCOMPARE(failure.operation(), overflow);
    }
}

void TestNumbers::realProductBeyondDoubleRangeOverflows()
{
    const double largest = std::numeric_limits<double>::max();
    // The double overload must report overflow when the product leaves the double range, here the
    // largest double times 9, while an ordinary product such as 2.5 × 9 comes back unchanged.
    QCOMPARE(failureOf([&] { checkedMultiply(largest, 9.0); }), QStringLiteral("overflow"));
    QCOMPARE(checkedMultiply(2.5, 9.0), 22.5);
}

// No QApplication is created, because these slots use no widgets or events.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
