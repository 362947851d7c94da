/*
 * Turns the machine's text cells, drawn texts, tone log and pixels into strings, without changing
 * the machine. Text stays in code page 437 while it is cut by cell and becomes UTF-8 only when a
 * snapshot line is built. The pixel dump alone is raw bytes, with no line ends.
 */
#include "snapshots.h"

#include "platform/codepage437.h"

std::string TextAt(const Machine& machine, int row, int column, size_t length) {
  std::string text;
  // Columns count from 1, and reading stops at the right edge instead of wrapping: column 78 with
  // length 10 yields 3 characters.
  for (int c = column; c <= kTextColumns && text.size() < length; ++c) {
    text.push_back(static_cast<char>(machine.text.At(c, row).character));
  }
  return text;
}

std::string TextSnapshot(const Machine& machine) {
  std::string out;
  for (int row = 1; row <= kTextRows; ++row) {
    out += Cp437ToUtf8(TextAt(machine, row, 1, kTextColumns));
    out += '\n';
  }
  return out;
}

std::string AttrsSnapshot(const Machine& machine) {
  std::string out;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& cell = machine.text.At(column, row);
      if (column > 1) out += ' ';
      // Foreground 7 on background 1, blinking, gives 7/1*.
      out += std::to_string(cell.foreground) + '/' + std::to_string(cell.background);
      if (cell.blink) out += '*';
    }
    out += '\n';
  }
  return out;
}

std::string GtextSnapshot(const Machine& machine) {
  std::string out;
  for (const DrawnText& t : machine.drawnTexts) {
    for (int number : {t.x, t.y, t.colour, t.font, t.direction, t.size, t.hjust, t.vjust}) {
      out += std::to_string(number) + ' ';
    }
    // The text comes last because it may itself contain blanks.
    out += Cp437ToUtf8(t.text) + '\n';
  }
  return out;
}

std::string TonesSnapshot(const Machine& machine) {
  std::string out;
  for (const ToneEvent& e : machine.toneLog) {
    out += std::to_string(e.timeMs);
    switch (e.kind) {
      case ToneEvent::kTone:
        out += " tone " + std::to_string(e.frequencyHz);
        break;
      case ToneEvent::kOff:
        out += " off";
        break;
      case ToneEvent::kBeep:
        out += " beep";
        break;
    }
    out += '\n';
  }
  return out;
}

std::string PixelsSnapshot(const Machine& machine) {
  return std::string(machine.graphics.pixels.begin(), machine.graphics.pixels.end());
}
