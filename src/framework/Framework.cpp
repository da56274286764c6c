/*
 * Thin free functions that forward to services(). Quit records the quit request before it asks the
 * services to quit, and Speak ignores its interrupt flag.
 */
#include "framework/Framework.h"

namespace fw {

void MsgBox(const QString& text) {
    services().showMessage(text);
}

int MsgBox(const QString& text, int buttons, const QString& title) {
    return services().ask(text, buttons, title);
}

void Quit(int code) {
    setQuitRequested();
    services().quit(code);
}

void Speak(const QString& text, bool interrupt) {
    Q_UNUSED(interrupt);
    services().speak(text);
}

void ShowURL(const QString& url) {
    services().showURL(url);
}

}  // namespace fw
