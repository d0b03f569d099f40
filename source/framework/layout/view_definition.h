// The upper layer of the layout language: a text is one tree of views, each a class name with parameters and
// optionally a block of children, with assignments and statements among them. Reading it builds the proxy tree,
// which is then solved and built; syntax errors all appear as "Warning! (*definition == 0)".
#pragma once

#include <memory>
#include <vector>

#include "framework/layout/view_proxy.h"

namespace Tarvo {

class CGlancepathScope;
class CView;

using CViewProxyList = std::vector<std::unique_ptr<CViewProxy>>;

// Parses the NUL-terminated text in the root scope, solves it and builds it with the root scope's generator;
// the view made for the top-level proxy (or the generator's result view), or null.
CView* ParseViewDefinition(CGlancepathScope& root, const char* text);

// The item rule of a text or block: items one after another until one fails; each view is appended to the list.
void ParseItems(CExpressionScope& scope, const char*& cursor, CViewProxy* parent, CViewProxyList& list);

}  // namespace Tarvo
