#include "OffscreenQt.h"

#include "framework/TextStyle.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace bench {

namespace {

// The offscreen platform says of every window shown that it cannot raise it or pass on its size:
// true, and of no interest in the benchmark's output.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

OffscreenQt::OffscreenQt(int& argc, char** argv) : m_application(preparedEnvironment(argc), argv) {
    qInstallMessageHandler(quietOffscreenNotes);
    fw::applySystemFont();
}

int& OffscreenQt::preparedEnvironment(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt warns without one; a private folder keeps the output clean.
        const QString runtime = QDir::tempPath() + QStringLiteral("/mqf-bench-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    return argc;
}

}  // namespace bench
