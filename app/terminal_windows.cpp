#include "terminal.h"

#include <windows.h>

#include <shellapi.h>

namespace valtrena {

namespace {

// A GUI program starts without a console: its output goes nowhere unless it
// is redirected. Started from cmd.exe or PowerShell, it borrows theirs.
HANDLE outputHandle(std::FILE *stream)
{
    const HANDLE own = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (own != nullptr && own != INVALID_HANDLE_VALUE)
        return own;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

} // namespace

// The wide command line: argv holds it in the ANSI code page, which loses
// letters outside it.
QStringList commandLineArguments(int, char *[])
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
}

// A console gets wide characters; a file or a pipe gets UTF-8.
void writeToTerminal(std::FILE *stream, const QString &text)
{
    const HANDLE handle = outputHandle(stream);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    WriteFile(handle, utf8.constData(), DWORD(utf8.size()), &written, nullptr);
}

} // namespace valtrena
