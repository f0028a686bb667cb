#pragma once

#include "integer.h"

#include <QTextEdit>

namespace valtrena {

// The results pane: prints lines top-down and keeps them until cleared. Long
// lines wrap; the newest line stays in view, and earlier ones come back with
// the wheel or the keys, with no scroll bar. Screen readers read it as
// read-only text with a caret. A rich-text view given plain text, as it lays
// out every line where it is drawn, which screen readers pass on to magnifiers.
class OutputPane : public QTextEdit {
    Q_OBJECT

public:
    explicit OutputPane(QWidget *parent = nullptr);

    void printLine(const QString &line);
    void printInteger(Integer value);

    // The printed lines, one per line.
    QString text() const { return toPlainText(); }

signals:
    void linePrinted(const QString &line);
};

} // namespace valtrena
