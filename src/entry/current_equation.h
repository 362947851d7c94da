// The box of the main menu that shows the current equations.
#pragma once

void ShowCurrentEquation();
