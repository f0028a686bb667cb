#include "primetest.h"
#include "scriptedconsole.h"

#include <QtTest>

using namespace valtrena;

namespace {

const QStringList earlierOutput{QStringLiteral("earlier output")};

} // namespace

class TestExercises : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void primeTest_data();
    void primeTest();
};

void TestExercises::primeTest_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("pane");
    QTest::addColumn<QString>("failure");

    QTest::newRow("2") << "2" << QStringList{"El número 2 es primo"} << "";
    QTest::newRow("7") << "7" << QStringList{"El número 7 es primo"} << "";
    QTest::newRow("9") << "9" << QStringList{"El número 9 no es primo"} << "";
    QTest::newRow("1") << "1" << QStringList{"El número 1 no es primo"} << "";
    QTest::newRow("0") << "0" << QStringList{"El número 0 no es primo"} << "";
    QTest::newRow("-7") << "-7" << QStringList{"El número -7 no es primo"} << "";
    QTest::newRow("-32768") << "-32768" << QStringList{"El número -32768 no es primo"} << "";
    QTest::newRow("largest prime") << "32749" << QStringList{"El número 32749 es primo"} << "";
    QTest::newRow("largest integer") << "32767" << QStringList{"El número 32767 no es primo"} << "";
    QTest::newRow("cancel") << "" << QStringList{} << "mismatch";
    QTest::newRow("abc") << "abc" << QStringList{} << "mismatch";
    QTest::newRow("40000") << "40000" << QStringList{} << "overflow";
}

void TestExercises::primeTest()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, pane);
    QFETCH(QString, failure);

    ScriptedConsole console({entry}, earlierOutput);
    QCOMPARE(console.run(valtrena::primeTest), failure);
    QCOMPARE(console.prompts(), QStringList{"Introduce un número positivo"});
    QCOMPARE(console.pane(), pane);
}

QTEST_APPLESS_MAIN(TestExercises)
#include "tst_exercises.moc"
