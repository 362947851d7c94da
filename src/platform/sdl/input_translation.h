// Host input in the terms of the emulated PC: DOS key codes and mouse-driver button bits.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// The key codes of a key press that gives no text: Enter 13 (the keypad's too), Esc 27,
// Backspace 8, Tab 9, and the extended keys as 0 followed by the scan code (arrows, Home, End,
// PgUp, PgDn, Ins, Del, F1..F10; the keypad's with Num Lock off). Empty for every other key.
std::vector<uint8_t> KeyCodesForKeyDown(SDL_Keycode key, uint16_t modifiers);

// The driver's button bits (1 left, 2 right, 4 middle) for an SDL button, 0 for others.
int MouseButtonBit(uint8_t sdlButton);
