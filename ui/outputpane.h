#pragma once

#include "arithmetic.h"

#include <QFrame>
#include <QStringList>

namespace valtrena {

// The results pane: prints lines top-down and keeps them until cleared. When
// a line would fall below the lower edge, the content scrolls up by itself.
class OutputPane : public QFrame {
    Q_OBJECT

public:
    explicit OutputPane(QWidget *parent = nullptr);

    void clear();
    void printLine(const QString &line);
    void printInteger(Integer value);

    // What assistive technology reads: the printed lines, one per line.
    QString text() const;
    int visibleLineCount() const;
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int firstVisibleLine() const;
    QRect lineRect(int index) const;

    QStringList m_lines;
};

} // namespace valtrena
