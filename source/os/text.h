// Text services of the system: lower-casing that ignores the user's locale, conversion to the classic 8-bit and
// multi-byte encodings, the locale's number separators, and Unicode collation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::os {

// Lower case by the root rules, the same on every machine.
std::string ToLowerNoLocale(std::string_view utf8);

// Classic text encoding numbers: 0 Roman, 1 Japanese, 2 traditional Chinese, 3 Korean, 4 Arabic, 5 Hebrew, 6 Greek,
// 7 Cyrillic, 25 simplified Chinese, 0x0201 ISO Latin-1, 0x0500 Windows Latin-1. Characters without a mapping fall
// back to '?'. Empty when the encoding is unknown or the converter cannot be made.
std::optional<std::string> ConvertFromUtf8(std::string_view utf8, std::uint32_t encoding);

// The script of a classic text encoding number (its low byte for the Mac encodings).
std::uint32_t TextEncodingBase(std::uint32_t encoding);

// The encoding of the running application's interface texts; here always Roman.
std::uint32_t ApplicationTextEncoding();

struct NumberSeparators {
  char32_t decimal = '.';
  char32_t grouping = ',';
};
// The separators of the current numeric locale, as set by the process.
NumberSeparators ReadNumberSeparators();

struct CollationRules {
  bool caseSensitive = true;
  bool diacriticsSensitive = true;
  // The user's locale when true, the root order otherwise.
  bool useLocale = false;
};
// -1, 0 or 1; nullopt when no collator could be opened or comparing failed. Width and composition never matter and
// punctuation always does. Collators are opened on first use and kept; the caller serialises calls.
std::optional<int> Collate(std::u16string_view a, std::u16string_view b, const CollationRules& rules);

}  // namespace Tarvo::os
