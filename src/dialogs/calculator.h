// The hook to the pocket calculator, an outside program whose result comes back through an
// exchange file.
//
// The exchange file "rechner.hlp" in the current directory holds records of 39 bytes, each a
// length-prefixed text of at most 38 characters; the calculator writes its result, a decimal number,
// as the first record when it finds the file. The calculator is "rechner.exe", started through the
// command interpreter. Both names are fixed: nothing the user types reaches a path or a command.
#pragma once

#include <string>

constexpr int kCalculatorRecordSize = 39;
constexpr int kCalculatorTextLength = 38;

// Creates an empty exchange file, runs the calculator, and returns the text of the file's first
// record (cut to 38 characters), or the empty text when the file holds no record. The exchange
// file it made is deleted afterwards in every case. One left by a killed run is removed first;
// when anything else has the name (a link, a pipe, a folder, a device), it is left alone, the
// calculator is not started, one beep sounds and the result is the empty text.
std::string RunCalculator();
