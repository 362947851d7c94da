// The equation file: one 5259-byte record that holds the equation set, little-endian, no header.
//
//   offset  size  field
//        0  4000  coefficients    500 doubles
//     4000  1000  exponents       500 int16
//     5000     2  equationCount   int16
//     5002     1  kind            'g', 'b', 'a', 's' or 0
//     5003   256  expressionText  length byte, then 255 bytes of text
//
// Both arrays run term-major with the equation index fastest: element [t][e] is the
// ((t - 1) * 5 + (e - 1))-th value of its block.
#pragma once

#include <cstddef>
#include <string>

#include "state/program_state.h"

constexpr size_t kCoefficientsOffset = 0;
constexpr size_t kExponentsOffset = 4000;
constexpr size_t kEquationCountOffset = 5000;
constexpr size_t kKindOffset = 5002;
constexpr size_t kTextOffset = 5003;

// The name of the equation file on `drive`, cut to the 20 characters a file name may have.
std::string EquationFileName(const std::string& drive);

// Copies the set into the record. Of the text only the length byte and the characters in use are
// written; the bytes behind them keep what the record held.
void StoreEquationSet(const EquationSet& set, EquationFileRecord& record);
// Copies the record into the set. Nothing in a file is checked, so the copy reads any record in a
// way the program can work with: a count outside 0..5 is taken into that range, a kind byte that
// names no kind, or a general function without text, counts as no equation; values and text are
// taken as they stand.
void RestoreEquationSet(const EquationFileRecord& record, EquationSet& set);

// The equation set as it stands becomes the one last saved or loaded (`savedRecord`).
void NoteEquationsSaved();
// Whether the equation set differs from the one last saved or loaded: closing the window then
// asks first.
bool EquationsUnsaved();

// Writes the record over the file. False when the file cannot be written; the old file then stays
// as it was, and the caller says so on the screen.
bool WriteEquationFile(const EquationFileRecord& record, const std::string& name);
// Reads the record from the file; when the file is missing, read-only or short, the record keeps
// its contents, nothing is said, and the result is false.
bool ReadEquationFile(EquationFileRecord& record, const std::string& name);
