#pragma once

#include <QPixmap>

// The product picture of the main window, "Mossbridge QuizForge 6.0.png" in the application's
// resources folder. Read once per run: the first successful read is kept, a failed one is tried
// again at the next call. A null pixmap when the folder or a readable file is missing.
QPixmap MossbridgeQuizForge60();

namespace shell {

// Empties the kept picture, so that the next call reads the file again. Tests run many main
// windows in one process, each with its own resources folder.
void forgetProductPicture();

}  // namespace shell
