/*
 * Wraps ICU, GLib and the C library's locale data behind standard types, turning failures into the
 * unchanged input, an empty optional or a fixed default instead of an error code. Lower-casing
 * travels from UTF-8 to UTF-16 and back, because ICU maps case on UTF-16. Collation draws on two
 * collators that live as long as the process and are set up anew for the rules of each call, so
 * two comparisons must not overlap.
 */
#include "os/text.h"

#include <glib.h>
#include <langinfo.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <memory>
#include <vector>

namespace Tarvo::os {
namespace {

struct EncodingName {
  std::uint32_t number;
  const char* charset;
};

constexpr EncodingName kEncodings[] = {
    {0, "MACINTOSH"}, {1, "SHIFT_JIS"},    {2, "BIG5"},    {3, "EUC-KR"},          {4, "MAC-ARABIC"},  {5, "MACHEBREW"},
    {6, "MACGREEK"},  {7, "MAC-CYRILLIC"}, {25, "GB2312"}, {0x0201, "ISO-8859-1"}, {0x0500, "CP1252"},
};

constexpr std::uint32_t kRomanScript = 0;

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

// Composition never matters and punctuation always does.
Collator OpenCollator(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  Collator collator(ucol_open(locale, &status));
  if (U_FAILURE(status)) return nullptr;
  // With normalization on, é as one code point equals e followed by U+0301.
  ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
  // Punctuation keeps a first-level weight, so "co-op" and "coop" differ even at primary strength.
  ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
  // ICU calls do nothing once status holds a failure, so one check covers both attributes.
  if (U_FAILURE(status)) return nullptr;
  return collator;
}

// The C and POSIX locales name no language; their tailoring orders ASCII by code, so that case would differ at the
// first level and no rule could ignore it. They collate by the root order.
const char* UserCollationLocale() {
  const char* locale = uloc_getDefault();
  char variant[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getVariant(locale, variant, sizeof variant, &status);
  if (U_FAILURE(status) || std::string_view(variant) == "POSIX") return "";
  return locale;
}

// Both collators are opened on the first call, whichever is asked for. A failed open stays null
// for good, and a later change of the default locale has no effect. The statics keep ownership, so
// callers must not close the result.
UCollator* CollatorFor(bool useLocale) {
  static Collator localeCollator = OpenCollator(UserCollationLocale());
  static Collator rootCollator = OpenCollator("");
  return useLocale ? localeCollator.get() : rootCollator.get();
}

// Case is a level of its own, so that ignoring diacritics never makes case count, and width, a tertiary difference,
// is never compared.
bool ApplyRules(UCollator* collator, const CollationRules& rules) {
  UErrorCode status = U_ZERO_ERROR;
  // Settings persist in the shared collator, so both are written on each call. With both rules
  // off, "e", "E" and "é" are equal; with case alone on, "e" still equals "é" but differs from
  // "E".
  ucol_setStrength(collator, rules.diacriticsSensitive ? UCOL_SECONDARY : UCOL_PRIMARY);
  ucol_setAttribute(collator, UCOL_CASE_LEVEL, rules.caseSensitive ? UCOL_ON : UCOL_OFF, &status);
  return U_SUCCESS(status);
}

char32_t FirstCodePoint(const char* utf8, char32_t fallback) {
  // g_utf8_get_char is undefined on malformed text, so a separator in another charset, such as a
  // lone 0xA0 byte, must be caught here and gives the fallback.
  if (utf8 == nullptr || *utf8 == '\0' || !g_utf8_validate(utf8, -1, nullptr)) return fallback;
  return static_cast<char32_t>(g_utf8_get_char(utf8));
}

}  // namespace

std::string ToLowerNoLocale(std::string_view utf8) {
  if (utf8.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  // Measuring with no buffer reports an overflow by design; left in status, it would turn the next
  // call into a no-op. Ill-formed UTF-8 fails again in that second call and comes back unchanged.
  status = U_ZERO_ERROR;
  std::vector<UChar> units(static_cast<std::size_t>(length) + 1);
  u_strFromUTF8(units.data(), length + 1, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  if (U_FAILURE(status)) return std::string(utf8);

  std::vector<UChar> lower(units.size() * 2 + 8);
  status = U_ZERO_ERROR;
  int32_t lowerLength =
      u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), units.data(), length, "", &status);
  // Lower-casing can lengthen text. On overflow ICU still returns the full length needed, so one
  // retry is enough.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    lower.resize(static_cast<std::size_t>(lowerLength) + 1);
    status = U_ZERO_ERROR;
    lowerLength = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), units.data(), length, "", &status);
  }
  if (U_FAILURE(status)) return std::string(utf8);

  // A UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair four for its two units.
  // Two units therefore get 2 * 3 + 1 = 7 bytes, trimmed below to the real length.
  std::string out(static_cast<std::size_t>(lowerLength) * 3 + 1, '\0');
  int32_t outLength = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLength, lower.data(), lowerLength, &status);
  if (U_FAILURE(status)) return std::string(utf8);
  out.resize(static_cast<std::size_t>(outLength));
  return out;
}

std::optional<std::string> ConvertFromUtf8(std::string_view utf8, std::uint32_t encoding) {
  const char* charset = nullptr;
  for (const auto& entry : kEncodings) {
    if (entry.number == encoding) charset = entry.charset;
  }
  if (charset == nullptr) return std::nullopt;
  gsize written = 0;
  GError* error = nullptr;
  gchar* converted = g_convert_with_fallback(utf8.data(), static_cast<gssize>(utf8.size()), charset, "UTF-8", "?",
                                             nullptr, &written, &error);
  if (converted == nullptr) {
    g_clear_error(&error);
    return std::nullopt;
  }
  // The length is passed explicitly, so a zero byte in the converted text does not cut it short.
  std::string result(converted, written);
  g_free(converted);
  return result;
}

// Bits above the low 16 are dropped: 0x00020500 gives 0x0500.
std::uint32_t TextEncodingBase(std::uint32_t encoding) { return encoding < 0x100 ? encoding : encoding & 0xFFFF; }

std::uint32_t ApplicationTextEncoding() { return kRomanScript; }

NumberSeparators ReadNumberSeparators() {
  NumberSeparators separators;
  // nl_langinfo may reuse its buffer, so each string is decoded before the next is requested.
  separators.decimal = FirstCodePoint(nl_langinfo(RADIXCHAR), '.');
  separators.grouping = FirstCodePoint(nl_langinfo(THOUSEP), ',');
  return separators;
}

std::optional<int> Collate(std::u16string_view a, std::u16string_view b, const CollationRules& rules) {
  UCollator* collator = CollatorFor(rules.useLocale);
  if (collator == nullptr || !ApplyRules(collator, rules)) return std::nullopt;
  const UCollationResult order =
      ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                   reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()));
  if (order == UCOL_LESS) return -1;
  if (order == UCOL_GREATER) return 1;
  return 0;
}

}  // namespace Tarvo::os
