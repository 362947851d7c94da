// The frame of the graph screen: the title, the close box and the two command bars.
#pragma once

// Draws the dark grey frame with its buttons, their symbols and the clock; nothing while the
// picture is shown without the frame.
void DrawFrame();
// The small printer on the lowest button of the left bar.
void DrawPrinterIcon();
