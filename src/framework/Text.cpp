/*
 * Text helpers for the windows: Format writes a number after a pattern of zeros; the rest trim,
 * uppercase, make one character from a code and turn carriage returns into line feeds.
 */
#include "framework/Text.h"

#include <QRegularExpression>
#include <cmath>

namespace fw {

QString Format(double value, const QString& pattern) {
    static const QRegularExpression zeros(QStringLiteral("^(0+)(?:\\.(0+))?$"));
    const QRegularExpressionMatch match = zeros.match(pattern);
    if (!std::isfinite(value) || !match.hasMatch()) {
        return QString::number(value, 'g', 15);
    }
    // For "000.00", digits is 3 and decimals 2; without a decimal part the second capture is
    // empty, giving 0.
    const int digits = int(match.capturedLength(1));
    const int decimals = int(match.capturedLength(2));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;  // std::round takes halves away from zero
    // Keeps "-" off a value that rounds to zero: -0.004 with "0.00" becomes -0.0, whose sign bit
    // is set.
    const bool negative = std::signbit(rounded) && rounded != 0.0;
    QString text = QString::number(std::fabs(rounded), 'f', decimals);
    const qsizetype integerDigits = decimals > 0 ? text.indexOf(QLatin1Char('.')) : text.size();
    if (integerDigits < digits) {
        text.prepend(QString(digits - integerDigits, QLatin1Char('0')));
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString Trim(const QString& text) {
    return text.trimmed();
}

QString Uppercase(const QString& text) {
    return text.toUpper();
}

QString Chr(int code) {
    const char32_t character = char32_t(code);
    return QString::fromUcs4(&character, 1);
}

QString withLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace fw
