#pragma once

#include "integer.h"

#include <QLocale>
#include <QString>

namespace valtrena {

// Numbers are written in one style in every locale: ASCII digits, "-" for a
// minus, "E" before an exponent. Only the decimal separator comes from
// `locale`, by default the user's (LC_ALL, LC_NUMERIC, LANG).
//
// Reading accepts what writing gives: optional blanks around, one optional
// sign, ASCII digits with at most one decimal separator, and an optional
// exponent ("E" or "e", an optional sign, digits). Anything else, the empty
// text included, is a type mismatch Failure.

// Rounded to the nearest integer, halves to even; a result out of
// -32768..32767 is an overflow Failure.
Integer textToInteger(const QString &text, const QLocale &locale = QLocale());

// A value beyond the double range is an overflow Failure; one too small for
// a double reads as 0.
double textToReal(const QString &text, const QLocale &locale = QLocale());

// Plain decimal digits, "-" before a negative value; no grouping.
QString integerToText(Integer value);

// At most 15 significant digits, so integral values show no fraction and
// 0.1 * 3 shows as 0.3; an exponent only below 1E-4 and from 1E+15.
QString realToText(double value, const QLocale &locale = QLocale());

} // namespace valtrena
