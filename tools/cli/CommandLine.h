#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace cli {

// The exit status of a command line a program cannot follow, as Linux tools give it.
inline constexpr int kUsageError = 2;

// Reads a command-line tool's arguments as Linux tools do: -h or --help prints the usage on standard
// output, and a command line the tool cannot follow is told on standard error with exit status 2.
// Needs a QCoreApplication: the usage names the program as it was called.
class CommandLine {
public:
    explicit CommandLine(const QString& description);

    // Where the tool declares its options and arguments before parse().
    QCommandLineParser& parser() { return m_parser; }

    // Reads the application's arguments. Returns the exit status to stop with when they asked for
    // help (0, the usage shown) or cannot be read (2, the reason told); nothing when the tool goes on.
    std::optional<int> parse();

    // Tells the user what is wrong with a command line the parser read; returns the exit status.
    int refuse(const QString& reason) const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
};

}  // namespace cli
