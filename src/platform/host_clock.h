// The host's local date and time, for the backends that run in real time (the window, the web
// page).
#pragma once

#include "platform/backend.h"

WallClock HostWallClock();
