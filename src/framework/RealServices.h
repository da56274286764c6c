#pragma once

#include "framework/Services.h"

#include <QPointer>

class QTextToSpeech;

namespace fw {

// The services of a real run: Qt message boxes, the event loop, Qt's speech engine and the
// desktop's browser.
class RealServices : public Services {
public:
    void showMessage(const QString& text) override;
    int ask(const QString& text, int buttons, const QString& title) override;
    void quit(int code) override;
    void speak(const QString& text) override;
    bool showURL(const QString& url) override;
    QString applicationFolder() override;
    QString resourcesFolder() override;

private:
    QPointer<QTextToSpeech> m_speech;
};

}  // namespace fw
