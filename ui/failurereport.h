#pragma once

#include <QLocale>
#include <QString>

class QWidget;

namespace valtrena {

class Failure;

// Spanish text naming the failure and how to avoid it.
QString failureMessage(const Failure &failure, const QLocale &locale = QLocale());

// Shows the failure in a modal critical message box titled "Valtrena", clear
// of `pane`, and returns once the user dismisses it.
void reportFailure(QWidget *parent, const Failure &failure, const QWidget *pane);

} // namespace valtrena
