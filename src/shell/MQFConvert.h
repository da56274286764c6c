#pragma once

#include "framework/Application.h"

// The application object: one for the whole run. It has no behaviour of its own; start-up gives
// it the menu bar.
class MQFConvert : public fw::Application {
    Q_OBJECT

public:
    MQFConvert();
};
