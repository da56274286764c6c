#pragma once

#include "QtPrinters.h"
#include "framework/Services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace testing_support {

// A box as the code under test showed it; an OK-only box has buttons 0 and an empty title.
struct Box {
    QString text;
    int buttons = 0;
    QString title;
};

// The services of a test: boxes are answered from a script, and every box, quit, speech and page
// opening is recorded. Installed for its lifetime; the services installed before come back after.
class ScriptedServices : public fw::Services {
public:
    explicit ScriptedServices(const QString& applicationFolder = QString(),
                              const QString& resourcesFolder = QString());
    ~ScriptedServices() override;
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    // The answer to the next box, OK-only boxes included (kOk). A box with no answer left fails the
    // test naming the box, and is answered No; an answer that is not one of the box's buttons fails too.
    void answer(int code);
    // Runs while each box is up, before it is answered: what the window shows at that moment.
    void whileBoxIsUp(std::function<void(const Box&)> look) { m_whileBoxIsUp = std::move(look); }
    // Fails the test for every scripted answer that no box used, and drops them; the destructor
    // checks it too, so a test that scripted a box that never came fails.
    void expectAllAnswersUsed();
    int unusedAnswers() const { return int(m_answers.size()); }

    const QList<Box>& boxes() const { return m_boxes; }
    QStringList boxTexts() const;
    int quitCount() const { return m_quitCount; }
    int quitCode() const { return m_quitCode; }
    const QStringList& spoken() const { return m_spoken; }
    const QStringList& openedUrls() const { return m_openedUrls; }

    void showMessage(const QString& text) override;
    int ask(const QString& text, int buttons, const QString& title) override;
    void quit(int code) override;
    void speak(const QString& text) override;
    bool showURL(const QString& url) override;
    QString applicationFolder() override { return m_applicationFolder; }
    QString resourcesFolder() override { return m_resourcesFolder; }

private:
    int nextAnswer(const Box& box);

    fw::Services* m_previous;
    QString m_applicationFolder;
    QString m_resourcesFolder;
    QList<int> m_answers;
    QList<Box> m_boxes;
    int m_quitCount = 0;
    int m_quitCode = -1;
    QStringList m_spoken;
    QStringList m_openedUrls;
    std::function<void(const Box&)> m_whileBoxIsUp;
};

}  // namespace testing_support
