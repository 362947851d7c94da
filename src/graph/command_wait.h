// The wait for a command on the graph screen: the crosshair over the picture, the mouse pointer
// over the frame, the live status bar, and the command keys.
#pragma once

#include "graph/crosshair.h"

// The characters that end the wait as commands: Enter, Esc, blank, "+", and the letters A to Z. An
// extended key reaches the wait as the letter of its scan code: the arrows as H K M P, Home as G,
// End as O, PgUp as I, PgDn as Q, Del as S.
bool IsCommandKey(char key);

// Returns when a command key was typed (`key` holds it, upper-cased; a step of the mouse wheel
// away from the user is "V", towards the user "U") or the left or right button was clicked
// (lastButtons and mouse.buttons hold 1 or 2, mouse.x/y where the button was released,
// crossX/crossY the position just before the press); `key` may then hold an earlier key that is no
// command. The caller shows the mouse pointer before the wait and once again after it: the wait
// hides it over the picture and leaves it hidden at most once.
void WaitForCommand(char& key);

// Turns "S", "Q" and "F" into 0 where the equations offer no such command.
void FilterCommandKey(char& key);

// True when no parameter A..Z is in use.
bool NoParameterUsed();

// The wait leaves the crosshair drawn where the pointer is (after a left click where the button
// went down); the caller takes it off with EraseCrosshair before it carries the command out.
