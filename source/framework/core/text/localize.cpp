// Turning "$$$/key=default" texts into the text to show: the framework's string table, else the host through the
// process, else the default with its escapes expanded. Each key resolved elsewhere is added to the table.
#include "framework/core/text/localize.h"

#include <cstring>
#include <string>

#include "framework/core/process/process.h"
#include "framework/core/resources/string_table.h"
#include "framework/core/text/number_text.h"
#include "os/text.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kKeyStart = 3;  // after "$$$"
constexpr const char* kLanguageKey = "$$$/Tarvo/Language=<default>";
constexpr const char* kNoLanguage = "<default>";
constexpr const char* kFallbackLanguage = "en_US";

bool IsKeyString(const CString& text) {
  return text.GetByteLength() > 2 && std::memcmp(text.GetUtf8Bytes(), "$$$", kKeyStart) == 0;
}

struct ScriptLanguage {
  std::uint32_t script;
  const char* language;
};

constexpr ScriptLanguage kScriptLanguages[] = {
    {0, "en_US"}, {1, "ja_JP"}, {2, "zh_TW"}, {3, "ko_KR"}, {4, "ar_AE"}, {5, "he_IL"}, {25, "zh_CN"},
};

const char* LanguageOfScript(std::uint32_t script) {
  for (const auto& entry : kScriptLanguages) {
    if (entry.script == script) return entry.language;
  }
  return kFallbackLanguage;
}

CString ComputeDefaultLanguage() {
  CString language(kLanguageKey);
  language.Localize();
  if (language.IsEmpty() || language == kNoLanguage) {
    language = LanguageOfScript(os::TextEncodingBase(os::ApplicationTextEncoding()));
  }
  if (language.IsEmpty()) language = kFallbackLanguage;
  return language;
}

}  // namespace

CString& CString::Localize() {
  if (!IsKeyString(*this)) return *this;
  CStringIterator equals(*this, kKeyStart);
  const bool hasDefault = equals.Find(char32_t{'='});
  const std::uint32_t keyLength = equals.GetByteOffset() - kKeyStart;
  if (keyLength == 0) {
    Clear();
    return *this;
  }
  // The key stays a copy: the string itself is about to change.
  const std::string key(View().substr(kKeyStart, keyLength));
  CStringTable* table = GetStringTable(true);
  if (table != nullptr) {
    if (const CString* value = table->Lookup(key.data(), keyLength)) {
      *this = *value;
      return *this;
    }
  }
  CProcess* process = GetProcess();
  const bool translated = process != nullptr && !process->UsesBuiltinStringsOnly() && process->LocalizeString(*this);
  if (!translated) {
    CString defaultText;
    if (hasDefault) defaultText = Right(CStringIterator(equals, 1));
    *this = defaultText.ExpandEscapes();
  }
  if (table != nullptr) table->Set(key.data(), keyLength, *this, false);
  return *this;
}

CString& CString::ReplaceParameter(std::uint32_t n, const CString& argument) {
  CString value(argument);
  value.Localize();
  const CString marker = CString("^") + FormatUnsigned(n);
  CStringIterator at(*this);
  if (at.Find(marker)) Replace(at, marker.GetLength(), value);
  return *this;
}

const CString& GetDefaultLanguage() {
  static const CString language = ComputeDefaultLanguage();
  return language;
}

CString GetCurrentLanguage() {
  const CProcess* process = GetProcess();
  if (process == nullptr) return GetDefaultLanguage();
  CString language;
  process->GetLanguage(language);
  return language;
}

int AdjustFontSizeForLanguage(int size) {
  const CString language = GetCurrentLanguage();
  if (language.StartsWith("ja", false) || language.StartsWith("zh_CN", false)) return size < 11 ? 11 : size;
  if (language.StartsWith("zh", false)) return size < 12 ? 12 : size;
  return size;
}

}  // namespace Tarvo
