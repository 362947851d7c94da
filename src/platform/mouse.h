// The mouse driver (interrupt 33h) as the program calls it.
#pragma once

#include <cstdint>

// The registers of one driver call: AX, BX, CX, DX.
struct MouseState {
  int16_t functionCode = 0;
  int16_t buttons = 0;
  int16_t x = 0;
  int16_t y = 0;
};

// False when the machine has no mouse driver; every call then leaves the registers unchanged.
bool MouseInstalled();

// Loads AX..DX from the fields, calls the driver, stores them back. Function 0 resets the driver
// (AX = FFFFh when installed, BX = number of buttons), 1 shows the pointer, 2 hides it, 3 reads the
// buttons and the position into BX, CX, DX, 4 sets the position from CX, DX. The wheel extension:
// function 11h answers AX = 574Dh and CX bit 0 set (a wheel is there); function 5 with BX = FFFFh
// reads the wheel: the buttons into AX, the signed count of steps since the last reading into BX
// (negative away from the user), the position into CX, DX, and starts the count again.
void MouseCall(MouseState& registers);

// Resets the driver and puts the pointer at 0, 0 (start of the run).
void ResetMouse();
// Show / hide, counted as the driver counts them; nothing happens without a driver.
void ShowMousePointer();
void HideMousePointer();
// Function 3 readings into `registers` until no button is down.
void WaitRelease(MouseState& registers);

// The wheel's steps since the last reading (function 5, BX = FFFFh); 0 without a driver.
int ReadWheelSteps();
