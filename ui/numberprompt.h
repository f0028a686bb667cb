#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace valtrena {

// The modal question an exercise asks: a prompt, an empty entry, OK and
// Cancel in Qt's Spanish. The entry is labelled by the prompt for screen readers.
// Its tool window is made with it, so that it can be made ahead of its question.
class NumberPrompt : public QDialog {
    Q_OBJECT

public:
    explicit NumberPrompt(QWidget *parent);

    // Shows `prompt` clear of `pane` and waits; Cancel or closing the dialog
    // gives the empty text.
    QString ask(const QString &prompt, const QWidget *pane);

private:
    QLabel *m_prompt;
    QLineEdit *m_entry;
};

} // namespace valtrena
