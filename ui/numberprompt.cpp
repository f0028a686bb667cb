#include "numberprompt.h"

#include "placement.h"
#include "qtspanish.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace valtrena {

NumberPrompt::NumberPrompt(const QString &prompt, QWidget *parent)
    : QDialog(parent)
    , m_entry(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Valtrena"));
    setModal(true);

    auto *label = new QLabel(prompt, this);
    label->setBuddy(m_entry);
    m_entry->setAccessibleName(prompt);

    // Buttons of our own rather than standard ones, whose theme icons cost the
    // first question some 15 ms.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(okText(), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(cancelText(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_entry);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_entry->setFocus();
}

QString NumberPrompt::ask(QWidget *parent, const QString &prompt, const QWidget *pane)
{
    NumberPrompt dialog(prompt, parent);
    return execClearOf(dialog, pane) == QDialog::Accepted ? dialog.m_entry->text() : QString();
}

} // namespace valtrena
