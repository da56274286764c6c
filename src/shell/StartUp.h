#pragma once

#include "shell/MQFConvert.h"

#include <memory>

namespace shell {

// Creates the application object, gives it the menu bar and opens the main window, the only
// window opened at start. The event loop runs while the returned object lives.
std::unique_ptr<MQFConvert> startUp();

// Ends the run: closes the windows still open and releases the application object and the menu
// bar, all of which must go before the QApplication.
void windDown(std::unique_ptr<MQFConvert> application);

}  // namespace shell
