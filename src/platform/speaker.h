// The PC speaker and the program's pauses.
#pragma once

// Starts a tone; 18 Hz or less is ignored and the tone sounding goes on.
void StartTone(int frequencyHz);
void StopTone();
// Pauses the program for ms milliseconds.
void Wait(int ms);
// A short beep, as writing character 7 sounds it.
void Beep();
