#pragma once

#include <QDialog>

class QLineEdit;

namespace valtrena {

// The modal question an exercise asks: a prompt, an empty entry, OK and
// Cancel in Qt's Spanish. The entry is labelled by the prompt for screen readers.
class NumberPrompt : public QDialog {
    Q_OBJECT

public:
    NumberPrompt(const QString &prompt, QWidget *parent);

    // Shows the dialog clear of `pane` and waits; Cancel or closing it gives
    // the empty text.
    static QString ask(QWidget *parent, const QString &prompt, const QWidget *pane);

private:
    QLineEdit *m_entry;
};

} // namespace valtrena
