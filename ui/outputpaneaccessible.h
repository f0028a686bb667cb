/*
 * Declares an accessible object that is both a widget interface with the StaticText role and a
 * text interface. A screen reader can then query the pane's text by offsets; the methods that
 * would change cursor or selection do nothing.
 */
#pragma once

#include <QAccessibleWidget>

namespace valtrena {

class OutputPane;

// Lets a screen reader read the pane's lines as static text.
class OutputPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OutputPaneAccessible(OutputPane *pane);

    // Hands out this same object for the text interface.
    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // The pane is read-only: no cursor, no selections.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    // An empty range at 0, matching selectionCount's zero.
    void selection(int, int *startOffset, int *endOffset) const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    OutputPane *pane() const;
};

} // namespace valtrena
