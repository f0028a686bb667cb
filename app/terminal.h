#pragma once

#include <QStringList>
#include <cstdio>

// Where the systems differ at the program's edge: how the command line
// arrives and how text reaches the terminal it was started from.
namespace valtrena {

// The command line as typed, the program's name first.
QStringList commandLineArguments(int argc, char *argv[]);

// Writes `text` to `stream` (stdout or stderr), readable in the terminal.
void writeToTerminal(std::FILE *stream, const QString &text);

} // namespace valtrena
