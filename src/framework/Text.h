#pragma once

#include <QString>

namespace fw {

// The number written after a pattern of zeros: "0" is the rounded integer in plain digits (no
// grouping, "-" when negative), "000" pads it to three digits, "0.00" gives two decimals. Halves
// round away from zero. Any other pattern gives the number in its shortest plain form.
QString Format(double value, const QString& pattern);
// Without leading and trailing white space.
QString Trim(const QString& text);
QString Uppercase(const QString& text);
// The character of that code: Chr(13) is a carriage return.
QString Chr(int code);

// The text with its carriage returns (alone or before a line feed) turned into line feeds, the
// line break Qt's widgets show.
QString withLineFeeds(QString text);

}  // namespace fw
