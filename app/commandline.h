#pragma once

#include <QStringList>

namespace valtrena {

// What the command line asks for, read before any window exists, so that
// --help and --version answer even where there is no display.
class CommandLine {
public:
    enum class Action { Run, Help, Version, Error };

    // `arguments` as given, the program's name first. Qt's own options
    // (-platform, -style, ...) are accepted and left to QApplication.
    explicit CommandLine(const QStringList &arguments);

    Action action() const { return m_action; }

    // Prints the help, the version or the error, in Spanish; returns the
    // exit status: 0, or 2 for a command line that cannot be used.
    int answer() const;

private:
    Action m_action = Action::Run;
    QString m_error;
};

} // namespace valtrena
