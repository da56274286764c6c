/*
 * Defaults the constructor, so only fw::Application's own construction runs.
 */
#include "shell/MQFConvert.h"

MQFConvert::MQFConvert() = default;
