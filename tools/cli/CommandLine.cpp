#include "CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace cli {

namespace {

QString programName() {
    return QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
}

}  // namespace

// Our own help option rather than addHelpOption(): that one also takes --help-all, which would
// promise Qt's own options, and "-?".
CommandLine::CommandLine(const QString& description)
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and exits.")) {
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_help);
}

std::optional<int> CommandLine::parse() {
    if (!m_parser.parse(QCoreApplication::arguments())) {
        return refuse(m_parser.errorText());
    }
    if (m_parser.isSet(m_help)) {
        std::fputs(qPrintable(m_parser.helpText()), stdout);
        return 0;
    }
    return std::nullopt;
}

int CommandLine::refuse(const QString& reason) const {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more.\n", qPrintable(programName()), qPrintable(reason),
                 qPrintable(programName()));
    return kUsageError;
}

}  // namespace cli
