#include "outputpane.h"

#include "conversions.h"

#include <QScrollBar>

namespace valtrena {

OutputPane::OutputPane(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setReadOnly(true);
    // A caret, so screen readers can read the results line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setUndoRedoEnabled(false);
    // Qt's menu would be in English; Ctrl+C copies without it.
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(2);
    setAccessibleName(QStringLiteral("Resultados"));
}

void OutputPane::printLine(const QString &line)
{
    appendPlainText(line);
    // The caret follows, so the newest line is in view and read first.
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    emit linePrinted(line);
}

void OutputPane::printInteger(Integer value)
{
    printLine(integerToText(value));
}

} // namespace valtrena
