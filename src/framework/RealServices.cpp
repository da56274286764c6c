#include "framework/RealServices.h"

#include "framework/Text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace fw {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int code;
};

QList<ButtonChoice> buttonSet(int buttons) {
    switch (buttons & 0x0F) {
        case kOkCancel:
            return {{QMessageBox::Ok, kOk}, {QMessageBox::Cancel, kCancel}};
        case kAbortRetryIgnore:
            return {
                {QMessageBox::Abort, kAbort}, {QMessageBox::Retry, kRetry}, {QMessageBox::Ignore, kIgnore}};
        case kYesNoCancel:
            return {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}, {QMessageBox::Cancel, kCancel}};
        case kYesNo:
            return {{QMessageBox::Yes, kYes}, {QMessageBox::No, kNo}};
        case kRetryCancel:
            return {{QMessageBox::Retry, kRetry}, {QMessageBox::Cancel, kCancel}};
        default:
            return {{QMessageBox::Ok, kOk}};
    }
}

QMessageBox::Icon iconOf(int buttons) {
    switch (buttons & 0xF0) {
        case kStopIcon:
            return QMessageBox::Critical;
        case kQuestionIcon:
            return QMessageBox::Question;
        case kExclamationIcon:
            return QMessageBox::Warning;
        case kInformationIcon:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

void RealServices::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::Information, QString(), withLineFeeds(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

int RealServices::ask(const QString& text, int buttons, const QString& title) {
    QMessageBox box(iconOf(buttons), title, withLineFeeds(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<ButtonChoice> choices = buttonSet(buttons);
    for (const ButtonChoice& choice : choices) {
        box.addButton(choice.button);
    }
    const int defaultIndex = (buttons & kSecondButtonDefault) && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[defaultIndex].button);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const ButtonChoice& choice : choices) {
        if (choice.button == pressed) {
            return choice.code;
        }
    }
    // Closed without a button (no escape button in the set): the last button, the one that goes no further.
    return choices.last().code;
}

void RealServices::quit(int code) {
    QApplication::closeAllWindows();
    if (QThread::currentThread()->loopLevel() > 0) {
        // Leaves every running loop, a modal box's included, and then the application's.
        QCoreApplication::exit(code);
    } else {
        // Before the event loop runs, exit() would be forgotten when exec() starts: leave it at once then.
        QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
    }
}

void RealServices::speak(const QString& text) {
    if (!m_speech) {
        // flite is the speech engine the Debian packages bring.
        m_speech = new QTextToSpeech(QStringLiteral("flite"), qApp);
    }
    // Without the engine or an audio device the speech reports an error state; it is then left alone.
    if (m_speech->state() == QTextToSpeech::Error) {
        return;
    }
    // A new text starts from its top: whatever is being read stops first.
    m_speech->stop();
    m_speech->say(text);
}

bool RealServices::showURL(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

QString RealServices::applicationFolder() {
    // The executable lies in <application folder>/MQFConvert/bin/.
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.cdUp();
    return dir.absolutePath();
}

QString RealServices::resourcesFolder() {
    QDir dir(QCoreApplication::applicationDirPath());
    if (!dir.cdUp() || !dir.cd(QStringLiteral("Resources"))) {
        return QString();
    }
    return dir.absolutePath();
}

}  // namespace fw
