#pragma once

#include "arithmetic.h"

#include <QLocale>
#include <QString>

namespace valtrena {

// Numbers are read and written with the decimal separator of `locale`; by
// default the user's (LC_ALL, LC_NUMERIC, LANG).
//
// Accepted text: optional blanks around, one optional leading sign, decimal
// digits with at most one decimal separator. Anything else, the empty text
// included, is a type mismatch Failure.

// A fraction is rounded to the nearest integer, halves to even; a result out
// of -32768..32767 is an overflow Failure.
Integer textToInteger(const QString &text, const QLocale &locale = QLocale());

// A value beyond the double range is an overflow Failure.
double textToReal(const QString &text, const QLocale &locale = QLocale());

// Plain decimal digits, "-" before a negative value; no grouping.
QString integerToText(Integer value);

// At most 15 significant digits, so integral values show no fraction and
// 0.1 * 3 shows as 0.3; exponent notation only for very large or small values.
QString realToText(double value, const QLocale &locale = QLocale());

} // namespace valtrena
