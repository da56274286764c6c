/*
 * Covers ScriptedServices, which, while in scope, answers MsgBox from a queue of scripted answers.
 * It records every box, quit, spoken text and opened URL, and on destruction it puts back the
 * services installed before it. Misuse shows up as nonfatal gtest failures: a box with no answer,
 * an answer that is not one of the box's buttons, or answers left over. RealQuitTest and
 * RealServicesTest run realServices against Qt's real event loop instead.
 */
#include "ScriptedServices.h"
#include "framework/Framework.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

using testing_support::ScriptedServices;

namespace {

TEST(ScriptedServicesTest, boxesTakeTheScriptedAnswersInOrderAndAreRecorded) {
    ScriptedServices services;
    services.answer(fw::kOk);
    services.answer(fw::kNo);
    services.answer(fw::kYes);

    // The one-argument form records kOkOnly, and it takes the first scripted answer, kOk.
    fw::MsgBox(QStringLiteral("Copy finished."));
    EXPECT_EQ(fw::MsgBox(QStringLiteral("Delete?"), fw::kYesNoQuestion, QString()), fw::kNo);
    // A raw button value is recorded exactly as it was passed.
    EXPECT_EQ(fw::MsgBox(QStringLiteral("Copy?"), 36, QStringLiteral("Title")), fw::kYes);

    ASSERT_EQ(services.boxes().size(), 3);
    EXPECT_EQ(services.boxes()[0].text, QStringLiteral("Copy finished."));
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    EXPECT_EQ(services.boxes()[1].buttons, 36);
    EXPECT_EQ(services.boxes()[2].title, QStringLiteral("Title"));
    // Passes because all three answers were consumed.
    services.expectAllAnswersUsed();
}

TEST(ScriptedServicesTest, aBoxWithoutAScriptedAnswerFailsTheTestNamingItAndIsAnsweredNo) {
    ScriptedServices services;
    int answer = 0;
    // The failure message must contain the box's text. The assignment inside the macro still
    // captures the fallback answer.
    EXPECT_NONFATAL_FAILURE(answer = fw::MsgBox(QStringLiteral("Delete all?"), fw::kYesNoQuestion, QString()),
                            "Delete all?");
    EXPECT_EQ(answer, fw::kNo);
    EXPECT_NONFATAL_FAILURE(fw::MsgBox(QStringLiteral("Done.")), "Done.");
    // Unanswered boxes are still recorded.
    EXPECT_EQ(services.boxes().size(), 2);
}

TEST(ScriptedServicesTest, anAnswerThatIsNoButtonOfTheBoxFailsTheTest) {
    ScriptedServices services;
    services.answer(fw::kYes);
    // kYes is not a button of an OK-only box, so the scripted answer is refused.
    EXPECT_NONFATAL_FAILURE(fw::MsgBox(QStringLiteral("Done.")), "is not a button of the box");
}

TEST(ScriptedServicesTest, unusedAnswersFailTheFinalCheck) {
    ScriptedServices services;
    services.answer(fw::kYes);
    services.answer(fw::kNo);
    fw::MsgBox(QStringLiteral("Copy?"), fw::kYesNoQuestion, QString());
    // Only the first answer was taken, and the leftover makes the final check fail with a message
    // that names it.
    EXPECT_NONFATAL_FAILURE(services.expectAllAnswersUsed(), "answer 7 was not used");
}

TEST(ScriptedServicesTest, quitIsRecordedAndMarksTheApplicationAsQuitting) {
    ScriptedServices services;
    EXPECT_FALSE(fw::quitRequested());
    fw::Quit(3);
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(services.quitCode(), 3);
    EXPECT_TRUE(fw::quitRequested());
}

TEST(ScriptedServicesTest, speechAndPagesAreRecordedNotPerformed) {
    ScriptedServices services;
    // The text, carriage return included, is recorded verbatim; nothing is spoken or opened.
    fw::Speak(QStringLiteral("Paragraph one\rParagraph two"), false);
    fw::ShowURL(QStringLiteral("https://example.com/ipad2/mqp6/"));
    EXPECT_EQ(services.spoken(), QStringList({"Paragraph one\rParagraph two"}));
    EXPECT_EQ(services.openedUrls(), QStringList({"https://example.com/ipad2/mqp6/"}));
}

TEST(ScriptedServicesTest, theServicesInstalledBeforeComeBackAndQuittingStartsAfresh) {
    fw::Services* before = fw::installedServices();
    {
        ScriptedServices outer(QStringLiteral("/outer"));
        {
            ScriptedServices inner(QStringLiteral("/inner"));
            // The quit goes to the innermost services, so outer never counts it.
            fw::Quit(0);
            EXPECT_EQ(fw::services().applicationFolder(), QStringLiteral("/inner"));
        }
        EXPECT_EQ(fw::services().applicationFolder(), QStringLiteral("/outer"));
        // When inner is destroyed, the quit flag it set is cleared as well.
        EXPECT_FALSE(fw::quitRequested());
        EXPECT_EQ(outer.quitCount(), 0);
    }
    // Nesting fully unwinds to whatever services were installed before the test.
    EXPECT_EQ(fw::installedServices(), before);
}

// The real quit, run against the real event loop; a guard timer ends a loop that would hang.
class RealQuitTest : public ::testing::Test {
protected:
    int runEventLoop() {
        QTimer guard;
        guard.setSingleShot(true);
        // Exits with 99 after five seconds, so a quit that never reaches the loop fails the check
        // instead of hanging it. guard is destroyed on return, so it cannot fire in a later test.
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        return QCoreApplication::exec();
    }
};

TEST_F(RealQuitTest, quitBeforeTheEventLoopRunsEndsItAsSoonAsItStarts) {
    // The quit is requested before exec starts, and the loop must still end with its code.
    fw::realServices().quit(3);
    EXPECT_EQ(runEventLoop(), 3);
}

TEST_F(RealQuitTest, quitInsideAHandlerEndsTheEventLoopWithTheCode) {
    QTimer handler;
    handler.setSingleShot(true);
    QObject::connect(&handler, &QTimer::timeout, qApp, [] { fw::realServices().quit(4); });
    // A zero-interval timer fires only once exec is running, so the quit is called from inside an
    // event handler.
    handler.start(0);
    EXPECT_EQ(runEventLoop(), 4);
}

TEST(RealServicesTest, speakingWithoutAnAudioDeviceNeitherCrashesNorHangs) {
    QElapsedTimer elapsed;
    elapsed.start();
    // Two requests with pending events processed between them. The test only needs both to return
    // within five seconds together.
    fw::realServices().speak(QStringLiteral("Read the directions to me."));
    QCoreApplication::processEvents();
    fw::realServices().speak(QStringLiteral("Once more."));
    EXPECT_LT(elapsed.elapsed(), 5000);
}

}  // namespace
