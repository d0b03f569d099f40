#include "framework/windows/window_layout.h"

#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

void ClearWindowFields(CBuildContext& context) {
  context.owner = nullptr;
  context.defaultParent = nullptr;
  context.targetWindow = nullptr;
  context.rootWindow = nullptr;
  context.currentParent = nullptr;
}

template <typename Build>
void BuildInto(CBuildContext& context, CWindow& window, Build&& build) {
  ClearWindowFields(context);
  context.owner = window.GetParent();
  context.targetWindow = &window;
  CView* view = nullptr;
  try {
    view = build(context);
  } catch (...) {
    ClearWindowFields(context);
    throw;
  }
  ClearWindowFields(context);
  if (view == &window) {
    window.ApplyWindowState();
    window.InitializeTree();
  } else {
    delete view;
  }
}

}  // namespace

void BuildWindowFromLayoutText(CBuildContext& context, const char* text, CWindow& window) {
  BuildInto(context, window, [&](CBuildContext& c) { return BuildFromLayoutText(c, text); });
}

void BuildWindowFromLayoutBlock(CBuildContext& context, const CBlock& block, CWindow& window) {
  BuildInto(context, window, [&](CBuildContext& c) { return BuildFromLayoutBlock(c, block); });
}

void BuildWindowFromLayoutResourceId(CBuildContext& context, std::int16_t id, CWindow& window) {
  BuildInto(context, window, [&](CBuildContext& c) { return BuildFromLayoutResourceId(c, id); });
}

void BuildWindowFromLayoutResourceName(CBuildContext& context, const CString& name, CWindow& window) {
  BuildInto(context, window, [&](CBuildContext& c) { return BuildFromLayoutResourceName(c, name); });
}

}  // namespace Tarvo
