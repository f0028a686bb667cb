// Click to result, in process on the offscreen platform: a click on
// "1: Primo", the dialog answered 32749 as soon as it shows, and the pane
// repainted with the verdict.
#include "form1.h"
#include "outputpane.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Answers every prompt with 32749 once its event loop runs.
class Answerer : public QObject {
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(object);
        if (dialog && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                dialog,
                [dialog] {
                    dialog->findChild<QLineEdit *>()->setText(QStringLiteral("32749"));
                    dialog->accept();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

void clickToResult(benchmark::State &state)
{
    valtrena::Form1 form;
    form.show();
    auto *button = form.findChild<QPushButton *>(QStringLiteral("cmdEj1"));
    auto *pane = form.findChild<valtrena::OutputPane *>(QStringLiteral("pctRes"));
    Answerer answerer;
    qApp->installEventFilter(&answerer);
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        pane->repaint();
    }
    if (pane->text() != QStringLiteral("El número 32749 es primo"))
        state.SkipWithError("wrong result");
}

} // namespace

BENCHMARK(clickToResult)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
