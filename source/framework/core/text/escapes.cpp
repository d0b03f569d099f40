// The escape codes of default texts: '^' and '\' followed by a code character.
#include "framework/core/text/string.h"

namespace Tarvo {
namespace {

constexpr char32_t kCaret = '^';
constexpr char32_t kBackslash = '\\';
constexpr char32_t kHexCode = '+';
constexpr int kHexDigits = 4;

struct CaretCode {
  char32_t code;
  char32_t character;  // 0 when the code stands for a text
  const char* text;
};

constexpr CaretCode kCaretCodes[] = {
    {'!', 0x00AC, nullptr}, {'"', '"', nullptr},    {'#', 0x2318, nullptr}, {'*', 0x2605, nullptr},
    {'A', '\'', nullptr},   {'B', 0x2022, nullptr}, {'C', 0x00A9, nullptr}, {'D', 0x00B0, nullptr},
    {'E', 0x00EA, nullptr}, {'F', '/', nullptr},    {'I', 0x2206, nullptr}, {'L', '\\', nullptr},
    {'l', '\\', nullptr},   {'N', '\r', nullptr},   {'O', 0, "Command"},    {'P', 0, "Option"},
    {'Q', '?', nullptr},    {'R', 0x00AE, nullptr}, {'S', 0x2211, nullptr}, {'T', 0x2122, nullptr},
    {'U', '"', nullptr},    {'V', '|', nullptr},    {'[', 0x201C, nullptr}, {']', 0x201D, nullptr},
    {'^', '^', nullptr},    {'`', '`', nullptr},    {'b', '\b', nullptr},   {'e', 0x00E9, nullptr},
    {'n', '\n', nullptr},   {'o', 0, "command"},    {'p', 0, "option"},     {'r', '\r', nullptr},
    {'t', '\t', nullptr},   {'{', 0x2018, nullptr}, {'}', 0x2019, nullptr},
};

const CaretCode* FindCaretCode(char32_t code) {
  for (const auto& entry : kCaretCodes) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return 0;
}

// Reads up to four characters after "^+" as hexadecimal digits, each other character counting as 0.
char32_t ReadHexCode(CStringIterator& at) {
  char32_t value = 0;
  for (int digit = 0; digit < kHexDigits && at.HasNext(); ++digit) {
    value += static_cast<char32_t>(HexValue(at.GetNext()));
    if (digit < kHexDigits - 1) value *= 16;
  }
  return value;
}

char32_t BackslashCode(char32_t code) {
  switch (code) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

}  // namespace

CString& CString::ExpandEscapes() {
  const std::string_view text = View();
  if (text.find_first_of("^\\") == std::string_view::npos) return *this;
  CString expanded;
  CStringIterator at(*this);
  while (at.HasNext()) {
    const char32_t c = at.GetNext();
    if (c == kCaret && at.HasNext()) {
      const char32_t code = at.GetNext();
      if (code == kHexCode) {
        if (const char32_t value = ReadHexCode(at); value != 0) expanded.AppendChar(value);
      } else if (const CaretCode* entry = FindCaretCode(code)) {
        if (entry->text != nullptr)
          expanded.Append(CString(entry->text));
        else
          expanded.AppendChar(entry->character);
      } else {
        expanded.AppendChar(kCaret).AppendChar(code);  // "^0".."^9" survive for ReplaceParameter
      }
    } else if (c == kBackslash && at.HasNext()) {
      const char32_t code = at.GetNext();
      if (const char32_t character = BackslashCode(code); character != 0) {
        expanded.AppendChar(character);
      } else {
        expanded.AppendChar(kBackslash).AppendChar(code);
      }
    } else {
      expanded.AppendChar(c);
    }
  }
  *this = expanded;
  return *this;
}

}  // namespace Tarvo
