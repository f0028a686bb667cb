#include "numberprompt.h"

#include "placement.h"
#include "qtspanish.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace valtrena {

NumberPrompt::NumberPrompt(QWidget *parent)
    : QDialog(parent)
    , m_prompt(new QLabel(this))
    , m_entry(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Valtrena"));
    setModal(true);
    m_prompt->setBuddy(m_entry);

    // Buttons of our own rather than standard ones, whose theme icons cost the
    // first question some 15 ms.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(okText(), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(cancelText(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_entry);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_entry->setFocus();

    // Its window made now, as the tool window it is shown as, so that a
    // dialog made ahead of its question has nothing left to make.
    setWindowFlag(Qt::Tool);
    createWinId();
}

QString NumberPrompt::ask(const QString &prompt, const QWidget *pane)
{
    m_prompt->setText(prompt);
    return execClearOf(*this, pane) == QDialog::Accepted ? m_entry->text() : QString();
}

} // namespace valtrena
