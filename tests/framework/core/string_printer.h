// Lets test failures show strings as their text.
#pragma once

#include <ostream>

#include "framework/core/text/string.h"

namespace Tarvo {

inline void PrintTo(const CString& text, std::ostream* out) { *out << '"' << text.View() << '"'; }

}  // namespace Tarvo
