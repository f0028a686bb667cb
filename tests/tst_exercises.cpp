/*
 * Runs each console exercise against a script of typed answers and checks what it leaves behind.
 * Each `_data` slot builds rows of locale, entries, expected pane lines and expected failure kind.
 * Its test slot then hands the exercise and its prompt to `checkRow`, which plays the row through
 * a `ScriptedConsole`. The rows probe how entries are read: rounding of fractions, the locale's
 * decimal separator, 16-bit and double overflow, and cancelling with an empty answer.
 */
#include "exercises.h"
#include "scriptedconsole.h"

#include <QtTest>

using namespace valtrena;

namespace {

// Rows run under Spanish unless they say otherwise, so a comma is the decimal separator: "0,7" is
// seven tenths, not a list.
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QLocale english(QLocale::English, QLocale::UnitedStates);
// Its decimal separator is neither a comma nor a point, but U+066B.
const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
// Put in the pane before every run: a row whose expected pane lacks it shows the exercise cleared
// the pane, and one that keeps it shows it did not.
const QString earlierOutput = QStringLiteral("earlier output");

// Every `_data` slot calls this first; the column order must match the order `addRow` streams its
// values in.
void addColumns()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("pane");
    QTest::addColumn<QString>("failure");
}

// An empty `failure` means the exercise must end normally, which is what `ScriptedConsole::run`
// gives then.
void addRow(const char *name, const QStringList &entries, const QStringList &pane,
            const QString &failure = {}, const QLocale &locale = spanish)
{
    QTest::newRow(name) << locale << entries << pane << failure;
}

// Products are passed as text so the row fixes the exact formatting, separator included;
// `table("7", ...)` begins with "7 x 1 = 7" and has nine lines.
QStringList table(const QString &x, const QStringList &products)
{
    QStringList lines;
    for (int i = 1; i <= 9; ++i)
        lines << QStringLiteral("%1 x %2 = %3").arg(x).arg(i).arg(products[i - 1]);
    return lines;
}

// Plays the row's entries into `exercise` over a pane that shows earlier
// output, and checks the pane, the failure and that every entry was asked for.
void checkRow(void (*exercise)(Console &), const QString &prompt)
{
    // `checkRow` is called from the running test slot, so these fetch that slot's current row.
    QFETCH(QLocale, locale);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, pane);
    QFETCH(QString, failure);

    // The default locale is process-wide, so every row sets it; otherwise an English or Arabic row
    // would leak into the next.
    QLocale::setDefault(locale);
    ScriptedConsole console(entries, {earlierOutput});
    QCOMPARE(console.run(exercise), failure);
    QCOMPARE(console.pane(), pane);
    // One prompt per entry, each the same text: together with the script failing when asked once
    // more, this shows every entry was asked for, exactly once.
    QCOMPARE(console.prompts(), QStringList(entries.size(), prompt));
}

} // namespace

class TestExercises : public QObject {
    Q_OBJECT

private slots:
    void primeTest_data();
    void primeTest();
    void squaresUntilZero_data();
    void squaresUntilZero();
    void sumOfEvens_data();
    void sumOfEvens();
    void multiplicationTable_data();
    void multiplicationTable();
    void digitCount_data();
    void digitCount();
};

void TestExercises::primeTest_data()
{
    addColumns();
    addRow("2", {"2"}, {"El número 2 es primo"});
    addRow("7", {"7"}, {"El número 7 es primo"});
    addRow("9", {"9"}, {"El número 9 no es primo"});
    addRow("1", {"1"}, {"El número 1 no es primo"});
    addRow("0", {"0"}, {"El número 0 no es primo"});
    // No negative number is prime, not even the negative of a prime.
    addRow("-7", {"-7"}, {"El número -7 no es primo"});
    addRow("-2", {"-2"}, {"El número -2 no es primo"});
    addRow("-1", {"-1"}, {"El número -1 no es primo"});
    // -0,4 rounds to zero and is shown as 0, not -0.
    addRow("-0,4 reads as 0", {"-0,4"}, {"El número 0 no es primo"});
    // The accepted range is checked at both ends: -32768 and 32767 are read, while 40000 is
    // refused as "overflow" with nothing printed.
    addRow("-32768", {"-32768"}, {"El número -32768 no es primo"});
    addRow("largest prime", {"32749"}, {"El número 32749 es primo"});
    addRow("largest integer", {"32767"}, {"El número 32767 no es primo"});
    // An empty answer, as from cancelling, is a type mismatch, not a zero.
    addRow("cancel", {""}, {}, "mismatch");
    addRow("abc", {"abc"}, {}, "mismatch");
    addRow("40000", {"40000"}, {}, "overflow");
    // Entries are rounded, not cut: below 1 they may read as 1.
    addRow("0,7", {"0,7"}, {"El número 1 no es primo"});
    addRow(",9", {",9"}, {"El número 1 no es primo"});
    // Beyond even the double range: refused as overflow before any integer check could apply.
    addRow("-1E400", {"-1E400"}, {}, "overflow");
}

void TestExercises::primeTest()
{
    checkRow(valtrena::primeTest, QStringLiteral("Introduce un número positivo"));
}

void TestExercises::squaresUntilZero_data()
{
    addColumns();
    // Each non-zero entry prints its square; the 0 that ends the loop prints nothing.
    addRow("3, -4, 0", {"3", "-4", "0"}, {"9", "16"});
    addRow("0 first", {"0"}, {});
    // 181 squared is 32761 and still fits; 182 squared is 33124, past 32767, so it overflows after
    // the 25 already printed.
    addRow("largest squares", {"181", "-181", "0"}, {"32761", "32761"});
    addRow("182 overflows", {"5", "182"}, {"25"}, "overflow");
    addRow("-182 overflows", {"-182"}, {}, "overflow");
    addRow("negatives square positive", {"-1", "-3", "-10", "0"}, {"1", "9", "100"});
    addRow("smallest overflows", {"-32768"}, {}, "overflow");
    addRow("-0,4 reads as 0 and ends", {"-0,4"}, {});
    addRow("7 digits overflow", {"1000000"}, {}, "overflow");
    addRow("10 digits overflow", {"4294967297"}, {}, "overflow");
    // Squares printed before the cancel stay in the pane.
    addRow("cancel", {"2", ""}, {"4"}, "mismatch");
    addRow("0,7 and ,9 read as 1", {"0,7", ",9", "0"}, {"1", "1"});
    addRow("-1E400", {"-1E400"}, {}, "overflow");
}

void TestExercises::squaresUntilZero()
{
    checkRow(valtrena::squaresUntilZero, QStringLiteral("Introduce un número (0 para terminar)"));
}

void TestExercises::sumOfEvens_data()
{
    addColumns();
    addRow("2, 3, 4, 0", {"2", "3", "4", "0"}, {"6"});
    addRow("0 first", {"0"}, {"0"});
    // Only even entries are added: -4 counts, -3 does not.
    addRow("negative even and odd", {"-4", "-3", "0"}, {"-4"});
    addRow("odd only", {"5", "7", "0"}, {"0"});
    // 20000 + 20000 = 40000 overflows before the 0 arrives, so no sum is ever printed.
    addRow("sum overflows", {"20000", "20000"}, {}, "overflow");
    addRow("sum overflows below", {"-20000", "-20000"}, {}, "overflow");
    // -1,5 and -2,5 both read as -2, so halves go to the even neighbour; the sum is -4.
    addRow("-1,5 and -2,5 read as even -2", {"-1,5", "-2,5", "0"}, {"-4"});
    addRow("10 digits overflow", {"-4294967296"}, {}, "overflow");
    // The sum is printed only at the end, so a cancel leaves an empty pane.
    addRow("cancel", {"2", ""}, {}, "mismatch");
    addRow("0,7 and ,9 read as odd 1", {"0,7", ",9", "0"}, {"0"});
    addRow("1,6 reads as even 2", {"1,6", "0"}, {"2"});
    addRow("-1E400", {"-1E400"}, {}, "overflow");
}

void TestExercises::sumOfEvens()
{
    checkRow(valtrena::sumOfEvens, QStringLiteral("Introduce un número natural (0 para terminar)"));
}

void TestExercises::multiplicationTable_data()
{
    addColumns();
    addRow("7, 0", {"7", "0"}, table("7", {"7", "14", "21", "28", "35", "42", "49", "56", "63"}));
    // Only the table of 3 remains, so each new table clears the one before it.
    addRow("7, 3, 0", {"7", "3", "0"},
           table("3", {"3", "6", "9", "12", "15", "18", "21", "24", "27"}));
    addRow("-2, 0", {"-2", "0"},
           table("-2", {"-2", "-4", "-6", "-8", "-10", "-12", "-14", "-16", "-18"}));
    // Fractions are read and printed with the locale's separator: 2,5 times 3 shows as 7,5.
    addRow("2,5 es_ES", {"2,5", "0"},
           table("2,5", {"2,5", "5", "7,5", "10", "12,5", "15", "17,5", "20", "22,5"}));
    addRow("2.5 en_US", {"2.5", "0"},
           table("2.5", {"2.5", "5", "7.5", "10", "12.5", "15", "17.5", "20", "22.5"}), {},
           english);
    // In doubles 0,1 x 3 is 0,30000000000000004; the pane must still show 0,3.
    addRow("0,1 hides rounding", {"0,1", "0"},
           table("0,1", {"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9"}));
    addRow("0,3 hides rounding in the 16th digit", {"0,3", "0"},
           table("0,3", {"0,3", "0,6", "0,9", "1,2", "1,5", "1,8", "2,1", "2,4", "2,7"}));
    addRow("0,7", {"0,7", "0"},
           table("0,7", {"0,7", "1,4", "2,1", "2,8", "3,5", "4,2", "4,9", "5,6", "6,3"}));
    // The entry is echoed as a number, not as typed: ",9" prints as 0,9.
    addRow(",9 written as 0,9", {",9", "0"},
           table("0,9", {"0,9", "1,8", "2,7", "3,6", "4,5", "5,4", "6,3", "7,2", "8,1"}));
    addRow("2\u066B5 ar_EG", {"2\u066B5", "0"},
           table("2\u066B5", {"2\u066B5", "5", "7\u066B5", "10", "12\u066B5", "15", "17\u066B5",
                              "20", "22\u066B5"}),
           {}, arabic);
    addRow("7 digits", {"1234567", "0"},
           table("1234567", {"1234567", "2469134", "3703701", "4938268", "6172835", "7407402",
                             "8641969", "9876536", "11111103"}));
    addRow("10 digits", {"-9999999999", "0"},
           table("-9999999999",
                 {"-9999999999", "-19999999998", "-29999999997", "-39999999996", "-49999999995",
                  "-59999999994", "-69999999993", "-79999999992", "-89999999991"}));
    // Ending at once leaves the earlier output: the pane is cleared only when a table is printed.
    addRow("0 first", {"0"}, {earlierOutput});
    // Refused as it is read, before the last table is cleared.
    addRow("-1E400", {"-1E400"}, {earlierOutput}, "overflow");
    // 1 followed by 308 zeros, that is 1E+308; doubling it gives infinity, so only the first line
    // is printed.
    const QString huge = QLatin1Char('1') + QString(308, QLatin1Char('0'));
    // 1E+308 x 2 leaves the double range: the first line stays, nothing follows.
    addRow("product beyond double", {huge}, {"1E+308 x 1 = 1E+308"}, "overflow");
    addRow("cancel keeps last table", {"7", ""},
           table("7", {"7", "14", "21", "28", "35", "42", "49", "56", "63"}), "mismatch");
}

void TestExercises::multiplicationTable()
{
    checkRow(valtrena::multiplicationTable,
             QStringLiteral("¿La tabla de qué número natural (0 para terminar)?"));
}

void TestExercises::digitCount_data()
{
    addColumns();
    // The pane says "1 dígitos" for a single digit; the expected text keeps that wording as the
    // exercise prints it.
    addRow("7", {"7"}, {"El número 7 tiene 1 dígitos"});
    addRow("0", {"0"}, {"El número 0 tiene 1 dígitos"});
    addRow("-5", {"-5"}, {"El número -5 tiene 1 dígitos"});
    addRow("99", {"99"}, {"El número 99 tiene 2 dígitos"});
    addRow("123", {"123"}, {"El número 123 tiene 3 dígitos"});
    addRow("999999", {"999999"}, {"El número 999999 tiene 6 dígitos"});
    // Only the integer part is counted: 123,45 has 3 digits, and 0,5 and 0,9 have 1.
    addRow("123,45", {"123,45"}, {"El número 123,45 tiene 3 dígitos"});
    addRow("10", {"10"}, {"El número 10 tiene 2 dígitos"});
    addRow("100", {"100"}, {"El número 100 tiene 3 dígitos"});
    addRow("1000", {"1000"}, {"El número 1000 tiene 4 dígitos"});
    addRow("-123", {"-123"}, {"El número -123 tiene 3 dígitos"});
    addRow("-1000", {"-1000"}, {"El número -1000 tiene 4 dígitos"});
    addRow("0,5", {"0,5"}, {"El número 0,5 tiene 1 dígitos"});
    addRow("1234567", {"1234567"}, {"El número 1234567 tiene 7 dígitos"});
    addRow("-9999999", {"-9999999"}, {"El número -9999999 tiene 7 dígitos"});
    addRow("1000000000", {"1000000000"}, {"El número 1000000000 tiene 10 dígitos"});
    addRow("-9999999999", {"-9999999999"}, {"El número -9999999999 tiene 10 dígitos"});
    addRow("999999999999999", {"999999999999999"}, {"El número 999999999999999 tiene 15 dígitos"});
    // 1E15 is 1 followed by 15 zeros, so 16 digits, and it is echoed in exponent form.
    addRow("1E15", {"1E15"}, {"El número 1E+15 tiene 16 dígitos"});
    addRow("9,99E307", {"9,99E307"}, {"El número 9,99E+307 tiene 308 dígitos"});
    addRow("1E308", {"1E308"}, {"El número 1E+308 tiene 309 dígitos"});
    addRow("-1E308", {"-1E308"}, {"El número -1E+308 tiene 309 dígitos"});
    addRow("largest written", {"1,79769313486231E308"},
           {"El número 1,79769313486231E+308 tiene 309 dígitos"});
    addRow(",9", {",9"}, {"El número 0,9 tiene 1 dígitos"});
    addRow("-1E400", {"-1E400"}, {}, "overflow");
    addRow("cancel", {""}, {}, "mismatch");
}

void TestExercises::digitCount()
{
    checkRow(valtrena::digitCount, QStringLiteral("Introduce un número natural"));
}

// No QApplication is made: the scripted console needs no windows.
QTEST_APPLESS_MAIN(TestExercises)
#include "tst_exercises.moc"
