// Browser keys in the terms of the emulated PC: the DOS key codes of a key press that gives no
// text, and the mouse driver's button bits. Plain C++, so that it is tested natively.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The key codes for a keydown's KeyboardEvent.key and .code: Enter 13 (the keypad's too), Esc 27,
// Backspace 8, Tab 9, and the extended keys as 0 followed by the scan code (arrows, Home, End,
// PgUp, PgDn, Ins, Del, F1..F10; the keypad's with Num Lock off, which the browser names so). A
// key the browser cannot name ("Unidentified") is taken by its place on the keyboard. Empty for
// every other key: characters arrive as text.
std::vector<uint8_t> KeyCodesForDomKey(std::string_view key, std::string_view code);

// The driver's button bits (1 left, 2 right, 4 middle) for MouseEvent.button (0 left, 1 middle,
// 2 right), 0 for others.
int MouseButtonBitForDom(int domButton);
