#pragma once

#include "console.h"
#include "failureof.h"

#include <QStringList>
#include <QtTest>

// Plays the user from a script of answers and keeps what the pane would show.
class ScriptedConsole : public valtrena::Console {
public:
    explicit ScriptedConsole(QStringList answers, QStringList pane = {})
        : m_answers(std::move(answers))
        , m_pane(std::move(pane))
    {
    }

    void clear() override { m_pane.clear(); }
    void printLine(const QString &line) override { m_pane.append(line); }
    void printInteger(valtrena::Integer value) override { m_pane.append(QString::number(value)); }
    // Past the script the check fails and the user cancels, which ends any
    // exercise, so the test goes on to its other rows.
    QString askText(const QString &prompt) override
    {
        m_prompts.append(prompt);
        if (m_answers.isEmpty()) {
            QTest::qFail(
                qPrintable(QStringLiteral("asked once more than the script answers: ") + prompt),
                __FILE__, __LINE__);
            return {};
        }
        return m_answers.takeFirst();
    }

    // Runs `exercise`; gives "" when it ends normally, else the failure kind.
    QString run(void (*exercise)(valtrena::Console &))
    {
        return failureOf([&] { exercise(*this); });
    }

    const QStringList &pane() const { return m_pane; }
    const QStringList &prompts() const { return m_prompts; }

private:
    QStringList m_answers;
    QStringList m_pane;
    QStringList m_prompts;
};
