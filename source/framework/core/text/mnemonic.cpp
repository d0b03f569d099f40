// The '&' markers of menu and control titles: "&&" is a literal '&', a single '&' marks the next character, and
// the form "(&X)" is removed whole.
#include "framework/core/text/string.h"

namespace Tarvo {
namespace {

constexpr char32_t kMarker = '&';

}  // namespace

CString& CString::StripMnemonic() {
  CStringIterator at(*this);
  while (at.Find(kMarker)) {
    if (!at.NotAtLast()) break;  // a final '&' stays
    Remove(at, 1);
    if (*at == kMarker) {
      ++at;
      continue;
    }
    // at is on the marked character; look for the "(&X)" form around it.
    if (at.HasPrevious()) {
      CStringIterator before(at, -1);
      CStringIterator after(at, 1);
      if (*before == '(' && after.HasNext() && *after == ')') Remove(before, 3);
    }
    break;
  }
  return *this;
}

char32_t CString::GetMnemonic() const {
  CStringIterator at(*this);
  while (at.Find(kMarker)) {
    ++at;
    if (!at.HasNext()) return 0;
    const char32_t next = *at;
    if (next != kMarker) return next;
    ++at;  // "&&" is skipped as a pair
  }
  return 0;
}

}  // namespace Tarvo
