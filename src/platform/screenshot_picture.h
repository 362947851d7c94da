// The picture a screenshot holds, for the window and the web page alike.
#pragma once

#include "platform/render.h"

struct Machine;

// The shown screen in the 4:3 shape of the window, 640 x 480: the 400 lines of text mode are
// stretched as the window stretches them, graphics mode is taken as it is. No pointer, no cursor,
// blinking characters shown.
Picture ScreenshotPicture(const Machine& machine);
