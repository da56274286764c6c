/*
 * A test implementation of fw::Services. The constructor installs it in place of the services
 * installed before, and the destructor puts those back after checking that every scripted answer
 * was used. showMessage and ask both go through nextAnswer, which records the box, runs the
 * whileBoxIsUp hook, then takes the oldest scripted answer and checks it against the box's
 * buttons. quit, speak and showURL only record what they are given.
 */
#include "ScriptedServices.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// The codes of the buttons a box of that kind shows.
QList<int> answersOf(int buttons) {
    // Only the low four bits of buttons choose the set of buttons; any value not listed here
    // allows only kOk.
    switch (buttons & 0x0F) {
        case fw::kOkCancel:
            return {fw::kOk, fw::kCancel};
        case fw::kAbortRetryIgnore:
            return {fw::kAbort, fw::kRetry, fw::kIgnore};
        case fw::kYesNoCancel:
            return {fw::kYes, fw::kNo, fw::kCancel};
        case fw::kYesNo:
            return {fw::kYes, fw::kNo};
        case fw::kRetryCancel:
            return {fw::kRetry, fw::kCancel};
        default:
            return {fw::kOk};
    }
}

}  // namespace

ScriptedServices::ScriptedServices(const QString& applicationFolder, const QString& resourcesFolder)
    : m_previous(fw::installedServices()),
      m_applicationFolder(applicationFolder),
      m_resourcesFolder(resourcesFolder) {
    // The quit request is cleared both when the services are installed and when they are removed,
    // so a quit from one test cannot carry into the next.
    fw::resetQuitRequested();
    fw::installServices(this);
}

ScriptedServices::~ScriptedServices() {
    expectAllAnswersUsed();
    fw::installServices(m_previous);
    fw::resetQuitRequested();
}

void ScriptedServices::answer(int code) {
    m_answers.append(code);
}

void ScriptedServices::expectAllAnswersUsed() {
    for (int code : std::as_const(m_answers)) {
        ADD_FAILURE() << "the scripted answer " << code << " was not used by any box";
    }
    m_answers.clear();
}

QStringList ScriptedServices::boxTexts() const {
    QStringList texts;
    for (const Box& box : m_boxes) {
        texts.append(box.text);
    }
    return texts;
}

int ScriptedServices::nextAnswer(const Box& box) {
    m_boxes.append(box);
    // The hook runs before an answer is taken, so it sees every box, even one that has no answer
    // left.
    if (m_whileBoxIsUp) {
        m_whileBoxIsUp(box);
    }
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "a box appeared that no answer was scripted for: \"" << box.text << "\" (buttons "
                      << box.buttons << ")";
        return fw::kNo;
    }
    const int code = m_answers.takeFirst();
    // A scripted answer that is not one of the box's buttons is still returned after the failure
    // is reported, so the test goes on with that answer.
    if (!answersOf(box.buttons).contains(code)) {
        ADD_FAILURE() << "the scripted answer " << code << " is not a button of the box \"" << box.text
                      << "\" (buttons " << box.buttons << ")";
    }
    return code;
}

void ScriptedServices::showMessage(const QString& text) {
    nextAnswer({text, fw::kOkOnly, QString()});
}

int ScriptedServices::ask(const QString& text, int buttons, const QString& title) {
    return nextAnswer({text, buttons, title});
}

void ScriptedServices::quit(int code) {
    ++m_quitCount;
    m_quitCode = code;
}

void ScriptedServices::speak(const QString& text) {
    m_spoken.append(text);
}

bool ScriptedServices::showURL(const QString& url) {
    m_openedUrls.append(url);
    return true;
}

}  // namespace testing_support
