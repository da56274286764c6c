#pragma once

// Lets GoogleTest print Qt's texts: a failing comparison shows the texts, not their bytes, and a
// QString can be streamed into an assertion's message as it stands.

#include <QString>
#include <QStringList>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text;
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i ? ", " : "") << texts[i];
    }
    *out << '}';
}
