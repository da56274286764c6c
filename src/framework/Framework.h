#pragma once

// What a window's code calls of the framework besides its windows and controls.

#include "framework/FolderItem.h"
#include "framework/KeepPainted.h"
#include "framework/Services.h"
#include "framework/Text.h"

#include <QString>

namespace fw {

// A modal box with the text and an OK button.
void MsgBox(const QString& text);
// A modal box with the coded buttons and icon (kYesNoQuestion for the confirmation box); returns
// the code of the button pressed (kYes, kNo...).
int MsgBox(const QString& text, int buttons, const QString& title);
// Ends the application. The caller does nothing after it.
void Quit(int code = 0);
// Reads the text aloud. Each new text replaces the one being read, so `interrupt` changes nothing.
void Speak(const QString& text, bool interrupt = false);
// Opens the web page in the browser.
void ShowURL(const QString& url);

}  // namespace fw
