#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>

// Moves the shown `window`, frame and all, into a bottom `corner` of `area`,
// where a dialog has no room below it and must go above, left or right.
inline bool moveIntoBottomCorner(QWidget &window, const QRect &area, Qt::Corner corner)
{
    QRect frame = window.frameGeometry();
    frame.moveBottom(area.bottom());
    if (corner == Qt::BottomLeftCorner)
        frame.moveLeft(area.left());
    else
        frame.moveRight(area.right());
    window.move(frame.topLeft());
    return QTest::qWaitFor([&] { return window.frameGeometry() == frame; });
}
