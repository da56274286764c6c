#pragma once

#include <QString>

namespace fw {

// Button and answer codes of a message box, as the windows pass and test them.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// The buttons argument: a button set plus an icon, plus 256 to make the second button the default.
inline constexpr int kOkOnly = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kAbortRetryIgnore = 2;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kRetryCancel = 5;
inline constexpr int kStopIcon = 16;
inline constexpr int kQuestionIcon = 32;
inline constexpr int kExclamationIcon = 48;
inline constexpr int kInformationIcon = 64;
inline constexpr int kSecondButtonDefault = 256;
inline constexpr int kYesNoQuestion = kYesNo + kQuestionIcon;  // 36, the confirmation box

// Everything a test cannot run for real: modal boxes, ending the application, speech, the browser
// and where the application lies. The windows reach them only through services().
class Services {
public:
    virtual ~Services() = default;

    // A modal box with the text and one OK button.
    virtual void showMessage(const QString& text) = 0;
    // A modal box with the buttons and icon coded in `buttons`; returns the code of the button pressed.
    virtual int ask(const QString& text, int buttons, const QString& title) = 0;
    // Ends the application with the exit code, whether the event loop runs yet or not.
    virtual void quit(int code) = 0;
    virtual void speak(const QString& text) = 0;
    // Opens the address in the browser; false when no browser could be asked to.
    virtual bool showURL(const QString& url) = 0;
    // The folder that holds the application; the question banks lie in sub-folders of it.
    virtual QString applicationFolder() = 0;
    // The application's own "Resources" folder, or "" when there is none.
    virtual QString resourcesFolder() = 0;
};

// The installed services: the real ones unless a test installed its own.
Services& services();
// Installs `replacement`; nullptr restores the real services. The caller keeps ownership.
void installServices(Services* replacement);
// The services installed by installServices, or nullptr while the real ones are in use.
Services* installedServices();
// The real services, whichever are installed.
Services& realServices();

// True once Quit was called: from then on no window shows itself, so nothing pops up after the
// user was told the application ends.
bool quitRequested();
void setQuitRequested();
// Starts afresh; for tests, which run many "applications" in one process.
void resetQuitRequested();

}  // namespace fw
