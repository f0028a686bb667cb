#pragma once

#include "console.h"

#include <QWidget>
#include <memory>

namespace valtrena {

class Announcer;
class ContrastStyle;
class NumberPrompt;
class OutputPane;

// The program's only window: five exercise buttons, "Salir" and the results
// pane. It is also the exercises' console, over the pane and the prompt.
class Form1 : public QWidget, private Console {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // High contrast on or off, as the desktop asks: the palette of the whole
    // program, and the edges of this window.
    void setHighContrast(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    using Exercise = void (*)(Console &);

    // Runs an exercise; the one place where a failure is caught and reported.
    void run(Exercise exercise);

    void clear() override;
    void printLine(const QString &line) override;
    void printInteger(Integer value) override;
    QString askText(const QString &prompt) override;

    void applyContrastStyle();

    // Makes the next question's dialog once the program is idle.
    void prepareNextPrompt();

    ContrastStyle *m_contrastStyle;
    OutputPane *m_pctRes;
    Announcer *m_announcer;
    std::unique_ptr<NumberPrompt> m_nextPrompt;
};

} // namespace valtrena
