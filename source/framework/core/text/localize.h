// The interface language and the font-size floor that some languages need. Localising a "$$$/key=default" text is
// CString::Localize.
#pragma once

#include "framework/core/text/string.h"

namespace Tarvo {

// A locale name such as "en_US", computed once for the life of the process.
const CString& GetDefaultLanguage();
// The process's language, or the default one without a process.
CString GetCurrentLanguage();
// At least 11 points for Japanese and simplified Chinese, at least 12 for other Chinese.
int AdjustFontSizeForLanguage(int size);

}  // namespace Tarvo
