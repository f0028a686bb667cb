#include "outputpane.h"

#include "conversions.h"

#include <QScrollBar>

namespace valtrena {

OutputPane::OutputPane(QWidget *parent)
    : QTextEdit(parent)
{
    // Drawn by the style, which can give the edge the contrast it needs.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setReadOnly(true);
    // A caret, so screen readers can read the results line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(2);
    setAccessibleName(QStringLiteral("Resultados"));
}

void OutputPane::printLine(const QString &line)
{
    // Through a cursor, so a line is never taken for markup.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    // The caret at the start of the newest line: screen readers read that line
    // first and tell magnifiers where it is (past the end, Qt gives them none).
    cursor.movePosition(QTextCursor::StartOfBlock);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    emit linePrinted(line);
}

void OutputPane::printInteger(Integer value)
{
    printLine(integerToText(value));
}

} // namespace valtrena
