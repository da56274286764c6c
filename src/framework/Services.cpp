/*
 * Keeps the installed services and the quit flag as plain globals; services() falls back to a
 * function-local RealServices, built on first use, whenever nothing is installed.
 */
#include "framework/Services.h"

#include "framework/RealServices.h"

namespace fw {

namespace {

Services* g_installed = nullptr;
bool g_quitRequested = false;

}  // namespace

Services& realServices() {
    static RealServices real;
    return real;
}

Services& services() {
    return g_installed ? *g_installed : realServices();
}

void installServices(Services* replacement) {
    g_installed = replacement;
}

Services* installedServices() {
    return g_installed;
}

bool quitRequested() {
    return g_quitRequested;
}

void setQuitRequested() {
    g_quitRequested = true;
}

void resetQuitRequested() {
    g_quitRequested = false;
}

}  // namespace fw
