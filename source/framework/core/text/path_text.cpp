// Paths held as text. Both conventions are read: '/' when the text holds one, ':' otherwise.
#include "framework/core/text/string.h"

namespace Tarvo {
namespace {

constexpr char32_t kSlash = '/';
constexpr char32_t kColon = ':';
constexpr char32_t kDot = '.';

}  // namespace

// The slash wins when both occur: "a:b/c" is split at '/' and its ':' is an ordinary character.
char32_t CString::GetPathSeparator() const { return View().find('/') != std::string_view::npos ? kSlash : kColon; }

CString& CString::StripTrailingSeparator() {
  // A lone separator is kept, so "/" does not become empty.
  if (GetLength() < 2) return *this;
  CStringIterator last(*this);
  last.SetToLast();
  if (*last == kColon || *last == kSlash) Remove(last, 1);
  return *this;
}

void CString::GetLeafName(CString& out) const {
  CString stripped(*this);
  stripped.StripTrailingSeparator();
  CStringIterator at(stripped);
  at.SetToEnd();
  // "/a/b/" is stripped to "/a/b" and gives "b". Working on a copy also allows out to be this very
  // string.
  if (at.FindBackward(stripped.GetPathSeparator())) {
    ++at;
    if (at.HasNext()) {
      out = stripped.Right(at);
      return;
    }
  }
  out = stripped;
}

void CString::SplitExtension(CString& name, CString& extension, bool leafFirst) const {
  CString source;
  if (leafFirst) {
    GetLeafName(source);
  } else {
    source = *this;
  }
  CStringIterator dot(source);
  dot.SetToEnd();
  // The last dot decides: "a.tar.gz" gives "a.tar" and "gz", and ".x" gives an empty name and "x".
  // Without leafFirst a dot in a folder name counts too.
  if (source.HasText() && dot.FindBackward(kDot)) {
    CStringIterator after(dot, 1);
    extension = source.Right(after);
    name = source.Left(dot);
    return;
  }
  name = source;
  extension.Clear();
}

}  // namespace Tarvo
