/*
 * Converts the equation set to and from a byte record of fixed layout, and moves such records to
 * and from disk. Storing and restoring go through the same offsets and the same index order, so a
 * change to one needs the same change in the other. The file routines touch only the record they
 * are given; turning it into an equation set is a separate call. The saved record in the program
 * state is the reference for unsaved changes: it is refreshed from the current set and later
 * compared with a new store of it.
 */
#include "shell/equation_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/dos_files.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "state/program_state.h"

namespace {

constexpr size_t kMaxFileNameLength = 20;

// Terms and equations count from 1. Term 2, equation 3 gives 1 * 5 + 2 = 7, so its coefficient
// starts at byte 56 and its exponent at byte 4014.
size_t ValueIndex(int term, int equation) {
  return static_cast<size_t>((term - 1) * kEquationCount + (equation - 1));
}

void PutLittleEndian(EquationFileRecord& record, size_t offset, uint64_t value, int bytes) {
  // Shifting picks the bytes by value, so the layout does not depend on the machine's byte order:
  // 300 in two bytes becomes 44, 1.
  for (int i = 0; i < bytes; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t GetLittleEndian(const EquationFileRecord& record, size_t offset, int bytes) {
  uint64_t value = 0;
  // The byte is widened before the shift, because shifts of up to 56 bits do not fit an int.
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(record[offset + i]) << (8 * i);
  return value;
}

// A new kind must be added here too, or restoring a record turns it into no function.
bool IsKnownKind(uint8_t kind) {
  return kind == kNoFunction || kind == kPolynomials || kind == kRationalFunction ||
         kind == kGeneralFunction || kind == kStandardFunction;
}

}  // namespace

std::string EquationFileName(const std::string& drive) {
  return (drive + "\\graph1.grp").substr(0, kMaxFileNameLength);
}

void StoreEquationSet(const EquationSet& set, EquationFileRecord& record) {
  for (int term = 1; term <= kTermCount; ++term) {
    for (int equation = 1; equation <= kEquationCount; ++equation) {
      const size_t index = ValueIndex(term, equation);
      PutLittleEndian(record, kCoefficientsOffset + 8 * index,
                      std::bit_cast<uint64_t>(set.coefficients[term][equation]), 8);
      // A negative exponent keeps its two's complement form: -2 is stored as FE FF, and the casts
      // in RestoreEquationSet make it -2 again.
      PutLittleEndian(record, kExponentsOffset + 2 * index,
                      static_cast<uint16_t>(set.exponents[term][equation]), 2);
    }
  }
  PutLittleEndian(record, kEquationCountOffset, static_cast<uint16_t>(set.equationCount), 2);
  record[kKindOffset] = static_cast<uint8_t>(set.kind);
  // Longer text is cut here, so that the length fits its single byte and the copy stays inside the
  // text field.
  const size_t length = std::min<size_t>(set.expressionText.size(), kMaxStringLength);
  record[kTextOffset] = static_cast<uint8_t>(length);
  std::memcpy(&record[kTextOffset + 1], set.expressionText.data(), length);
}

void RestoreEquationSet(const EquationFileRecord& record, EquationSet& set) {
  for (int term = 1; term <= kTermCount; ++term) {
    for (int equation = 1; equation <= kEquationCount; ++equation) {
      const size_t index = ValueIndex(term, equation);
      set.coefficients[term][equation] =
          std::bit_cast<double>(GetLittleEndian(record, kCoefficientsOffset + 8 * index, 8));
      set.exponents[term][equation] = static_cast<int16_t>(
          static_cast<uint16_t>(GetLittleEndian(record, kExponentsOffset + 2 * index, 2)));
    }
  }
  // The count is read as signed before it is clamped, so the bytes FF FF mean -1 and become 0, not
  // 5.
  const auto count = static_cast<int16_t>(
      static_cast<uint16_t>(GetLittleEndian(record, kEquationCountOffset, 2)));
  set.equationCount = std::clamp<int16_t>(count, 0, kEquationCount);
  const uint8_t kind = record[kKindOffset];
  set.kind = IsKnownKind(kind) ? static_cast<FunctionKind>(kind) : kNoFunction;
  const uint8_t length = record[kTextOffset];
  set.expressionText.assign(reinterpret_cast<const char*>(&record[kTextOffset + 1]), length);
  // This test needs the restored text, so it comes last.
  if (set.kind == kGeneralFunction && set.expressionText.empty()) set.kind = kNoFunction;
}

bool WriteEquationFile(const EquationFileRecord& record, const std::string& name) {
  const std::string fileName = name.substr(0, kMaxFileNameLength);
  ShowClock();
  const bool written = WriteDosFile(fileName, record.data(), record.size());
  ShowClock();
  return written;
}

bool ReadEquationFile(EquationFileRecord& record, const std::string& name) {
  const std::string fileName = name.substr(0, kMaxFileNameLength);
  ShowClock();
  if (!ReadDosFileForUpdate(fileName, record.data(), record.size())) return false;
  ShowClock();
  return true;
}

void NoteEquationsSaved() { StoreEquationSet(state.equations, state.savedRecord); }

// Storing the set over a copy of the saved record changes it only where the set has changed: the
// text bytes beyond its length keep what the copy holds.
bool EquationsUnsaved() {
  EquationFileRecord now = state.savedRecord;
  StoreEquationSet(state.equations, now);
  // The comparison is by bytes: a coefficient that goes from 0.0 to -0.0 counts as changed.
  return now != state.savedRecord;
}
