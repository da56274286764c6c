// MQFConvert: converts the QuizForge 5.0 question bank into the 6.0 format and fills the tablet
// app's question bank. It takes no arguments; its banks lie in fixed places beside it.

#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    std::unique_ptr<MQFConvert> application = shell::startUp();
    const int code = QApplication::exec();
    shell::windDown(std::move(application));
    return code;
}
