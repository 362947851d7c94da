// The text-mode dialogs that fill the equation set.
#pragma once

void EnterEquations();
