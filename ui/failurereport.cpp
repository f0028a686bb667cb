/*
 * Turns a Failure into the Spanish message the user reads, and shows it. failureMessage picks a
 * builder by kind. Both builders quote the offending entry through quoted, which flattens it to
 * one line and cuts it by grapheme count. They then add the locale's decimal separator or the
 * range that was exceeded. reportFailure puts that text in a critical box with its own OK button,
 * gives screen readers a one-line name, and runs the box clear of the pane.
 */
#include "failurereport.h"

#include "conversions.h"
#include "failure.h"
#include "placement.h"
#include "qtspanish.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <limits>

namespace valtrena {

namespace {

// Longer entries are quoted by their start, so the box stays on screen.
constexpr int quotedLength = 40;

// Comma and point get a worked example in the message; any other separator is quoted as it is.
QString decimalSeparatorName(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(","))
        return QStringLiteral("la coma (por ejemplo 2,5)");
    if (point == QLatin1String("."))
        return QStringLiteral("el punto (por ejemplo 2.5)");
    return QStringLiteral("«%1»").arg(point);
}

// The entry in «», on one line, cut after `quotedLength` characters.
QString quoted(const QString &entry)
{
    QString line = entry;
    // Control characters and line or paragraph separators become blanks, so a pasted newline or
    // tab cannot split the quote; the length is unchanged.
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u' ';
    }
    // The cut counts graphemes, not QChars, so a surrogate pair or a letter with combining marks
    // is never split.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    for (int count = 0; count < quotedLength && characters.toNextBoundary() >= 0;)
        ++count;
    // With 50 characters, the position after 40 boundaries is 40, below 50, so 40 characters and
    // "…" are quoted; with 30, the finder passes the end and gives -1, so nothing is cut.
    if (characters.position() >= 0 && characters.position() < line.size())
        line = line.left(characters.position()) + QStringLiteral("…");
    return QStringLiteral("«%1»").arg(line);
}

QString typeMismatchMessage(const QString &entry, const QLocale &locale)
{
    // An empty entry gets its own sentence rather than an empty «».
    const QString what = entry.isEmpty() ? QStringLiteral("No se ha escrito ningún número.")
                                         : QStringLiteral("%1 no es un número.").arg(quoted(entry));
    return QStringLiteral("Error: tipos no coincidentes.\n\n%1\nEscribe solo cifras, con un signo "
                          "menos delante si es negativo; el separador decimal es %2.")
        .arg(what, decimalSeparatorName(locale));
}

QString rangeOf(Failure::Type type, const QLocale &locale)
{
    if (type == Failure::Type::Integer)
        return QStringLiteral("-32768 a 32767");
    // The real range is the largest double written by realToText, so it carries the locale's
    // separator.
    const QString largest = realToText(std::numeric_limits<double>::max(), locale);
    return QStringLiteral("-%1 a %1").arg(largest);
}

QString overflowMessage(const Failure &failure, const QLocale &locale)
{
    const bool integer = failure.type() == Failure::Type::Integer;
    const QString type = integer ? QStringLiteral("un entero") : QStringLiteral("un número real");
    const QString range = rangeOf(failure.type(), locale);
    // With no operation, the entry itself did not fit and is quoted; otherwise the operation's
    // text is named instead.
    const QString what =
        failure.operation().isEmpty()
            ? QStringLiteral("%1 no cabe en %2: los %3 van de %4.")
                  .arg(quoted(failure.entry()), type,
                       integer ? QStringLiteral("enteros") : QStringLiteral("reales"), range)
            : QStringLiteral("%1 no cabe en %2 (de %3).").arg(failure.operation(), type, range);
    return QStringLiteral("Error: desbordamiento.\n\n") + what;
}

} // namespace

QString failureMessage(const Failure &failure, const QLocale &locale)
{
    switch (failure.kind()) {
    case Failure::Kind::TypeMismatch:
        return typeMismatchMessage(failure.entry(), locale);
    case Failure::Kind::Overflow:
        return overflowMessage(failure, locale);
    }
    // Each Kind returns inside the switch; this only marks the end as unreachable.
    Q_UNREACHABLE();
}

void reportFailure(QWidget *parent, const Failure &failure, const QWidget *pane)
{
    // Uses the default locale, the same one the entry was read with by default.
    const QString message = failureMessage(failure);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Valtrena"), message,
                    QMessageBox::NoButton, parent);
    box.addButton(okText(), QMessageBox::AcceptRole);
    // Screen readers get it on one line: speech-dispatcher's output modules
    // can read parts of a text of three lines or more twice.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(message.simplified());
    // Blocks until dismissed; the box lives on the stack and goes when this returns.
    execClearOf(box, pane);
}

} // namespace valtrena
