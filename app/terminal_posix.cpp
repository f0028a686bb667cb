/*
 * Decodes the arguments from, and encodes terminal output to, the locale's 8-bit encoding, with no
 * console setup.
 */
#include "terminal.h"

namespace valtrena {

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void writeToTerminal(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace valtrena
