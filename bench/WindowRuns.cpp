/*
 * Runs the program's own handlers under measurement. Each run builds a RunningProgram, which
 * starts Qt offscreen, routes message boxes to scripted answers and starts the program. The run
 * then takes the window instance and times one handler with a Stopwatch. It checks that no
 * unexpected box or quit came before it reads the shown values into a map of strings. The program
 * winds down when the RunningProgram leaves scope, after the results are read.
 */
#include "WindowRuns.h"

#include "OffscreenQt.h"
#include "ScriptedServices.h"
#include "Stopwatch.h"
#include "framework/Label.h"
#include "framework/Listbox.h"
#include "framework/Services.h"
#include "framework/TextField.h"
#include "framework/Window.h"
#include "shell/StartUp.h"
#include "shell/frmContents.h"
#include "workbench/frmCreate.h"

#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// The program as it runs after start-up, its boxes answered by the scripted services.
class RunningProgram {
public:
    // Members are built in declaration order, Qt first and then the scripted services, so even
    // boxes shown during shell::startUp go to the script.
    RunningProgram(int& argc, char** argv, const QString& applicationFolder)
        : m_qt(argc, argv), m_services(applicationFolder), m_application(shell::startUp()) {
        requireSilence("the start");
    }
    ~RunningProgram() { shell::windDown(std::move(m_application)); }

    // The next box, the confirmation of a copy, is answered Yes.
    void answerYes() {
        // Queueing the answer and raising the expected count together lets requireSilence accept
        // exactly one more box.
        m_services.answer(fw::kYes);
        ++m_expectedBoxes;
    }

    // Any box but the confirmations, or a quit, means the run did not do its work, so its time
    // would not be the work's.
    void requireSilence(const char* during) const {
        const auto& boxes = m_services.boxes();
        // The box count must match exactly, and an answer left unused means an expected
        // confirmation never appeared.
        if (boxes.size() != m_expectedBoxes || m_services.unusedAnswers() > 0 || m_services.quitCount() > 0) {
            const QString last = boxes.isEmpty() ? QStringLiteral("(no box)") : boxes.last().text;
            throw std::runtime_error(std::string("an unexpected box or a quit during ") + during + ": " +
                                     last.toStdString());
        }
    }

private:
    OffscreenQt m_qt;
    testing_support::ScriptedServices m_services;
    std::unique_ptr<MQFConvert> m_application;
    qsizetype m_expectedBoxes = 0;
};

QString textOf(fw::Window& window, const char* field) {
    // A missing field throws, so a renamed control cannot report an empty count.
    auto* control = window.ControlByName<fw::TextField>(QString::fromLatin1(field));
    if (!control) {
        throw std::runtime_error(std::string("the window has no field ") + field);
    }
    return control->Text();
}

}  // namespace

QMap<QString, QString> convertInWindow(int& argc, char** argv, const QString& applicationFolder) {
    RunningProgram program(argc, argv, applicationFolder);
    frmContents& window = fw::implicitInstance<frmContents>();

    Stopwatch watch;
    window.Timer1_Action();
    // The watch is read before the silence check, so only the handler is timed, not start-up or
    // the check.
    const double seconds = watch.seconds();
    program.requireSilence("Timer1_Action");

    // Without this text the handler may have stopped early, and its time would not be that of a
    // full conversion.
    if (window.lblWarning()->Text() != QStringLiteral("Operation Completed!")) {
        throw std::runtime_error("the main window does not say the conversion was completed");
    }
    return {{QStringLiteral("seconds"), QString::number(seconds)},
            {QStringLiteral("shownCount"), window.txtCount()->Text()}};
}

QMap<QString, QString> refreshInWindow(int& argc, char** argv, const QString& applicationFolder) {
    RunningProgram program(argc, argv, applicationFolder);
    frmCreate& workbench = fw::implicitInstance<frmCreate>();
    program.requireSilence("the opening of the workbench");

    Stopwatch watch;
    workbench.ReloadData();
    const double seconds = watch.seconds();
    program.requireSilence("ReloadData");

    QString size = workbench.txtSize()->Text();
    // Drops the unit so the value compares as a number: "2048 KB" becomes "2048", and text without
    // the unit is kept as it is.
    if (size.endsWith(QStringLiteral(" KB"))) {
        size.chop(3);
    }
    return {{QStringLiteral("seconds"), QString::number(seconds)},
            {QStringLiteral("sourceQuestions"), textOf(workbench, "txtSourceQuestions")},
            {QStringLiteral("sourceChapters"), textOf(workbench, "txtSourceChapters")},
            {QStringLiteral("sourceTerms"), textOf(workbench, "txtSourceTerms")},
            {QStringLiteral("sourceQuestionsAgain"), textOf(workbench, "txtCountSource")},
            {QStringLiteral("targetQuestions"), textOf(workbench, "txtTargetQuestions")},
            {QStringLiteral("targetChapters"), textOf(workbench, "txtTargetChapters")},
            {QStringLiteral("targetTerms"), textOf(workbench, "txtTargetTerms")},
            {QStringLiteral("sourceList"), QString::number(workbench.List1()->ListCount())},
            {QStringLiteral("targetList"), QString::number(workbench.List2()->ListCount())},
            {QStringLiteral("firstSourceChapter"), workbench.List1()->List(0)},
            {QStringLiteral("tabletKB"), size}};
}

QMap<QString, QString> copyAllInWindow(int& argc, char** argv, const QString& applicationFolder) {
    RunningProgram program(argc, argv, applicationFolder);
    frmCreate& workbench = fw::implicitInstance<frmCreate>();
    program.requireSilence("the opening of the workbench");

    // Queued before the handler runs, so the copy's confirmation is answered Yes.
    program.answerYes();
    Stopwatch handler;
    workbench.cmdCopyAll_Action();
    const double handlerSeconds = handler.seconds();
    program.requireSilence("cmdCopyAll_Action");
    // Read as the handler left it, before the second refresh.
    const QString shownCount = workbench.txtCount1()->Text();

    // The handler ends with ReloadData and GetSize; timed again on the banks as the copy left them,
    // they give the time of the copy itself (with its EraseData) by difference.
    Stopwatch closing;
    workbench.ReloadData();
    workbench.GetSize();
    const double closingSeconds = closing.seconds();
    program.requireSilence("ReloadData after the copy");

    // For example, a handler of 12.4 s whose closing steps take 3.1 s reports 9.3 s for the copy.
    return {{QStringLiteral("seconds"), QString::number(handlerSeconds - closingSeconds)},
            {QStringLiteral("handlerSeconds"), QString::number(handlerSeconds)},
            {QStringLiteral("shownCount"), shownCount},
            {QStringLiteral("targetQuestions"), textOf(workbench, "txtTargetQuestions")}};
}

}  // namespace bench
