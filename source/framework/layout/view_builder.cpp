#include "framework/layout/view_builder.h"

#include "framework/core/streams/window_state.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/layout_seams.h"

namespace Tarvo {

namespace {

void MakeRootWindow(CBuildContext& context, CWindow& window) {
  context.rootWindow = &window;
  context.currentParent = &GetLayoutWindowOperations().AsView(window);
}

// Only the first window of a text counts; a text built into a target window adopts it.
void BuildWindow(CWindowBuilderBase& builder, CBuildContext& context) {
  if (context.measureOutput != nullptr) return;
  LayoutWindowOperations& windows = GetLayoutWindowOperations();
  if (context.targetWindow != nullptr) {
    builder.Prepare(context);
    windows.Create(*context.targetWindow);
    MakeRootWindow(context, *context.targetWindow);
    return;
  }
  if (context.rootWindow != nullptr || context.currentParent != nullptr) return;
  builder.Prepare(context);
  CWindow* window = builder.CreateWindow(context.owner, context);
  if (window == nullptr) return;
  try {
    windows.Create(*window);
  } catch (...) {
    windows.Delete(window);
    throw;
  }
  MakeRootWindow(context, *window);
}

}  // namespace

void BuildView(CBuildContext& context, const char* className) {
  CViewBuilderBase* builder = FindViewBuilder(className);
  if (auto* windowBuilder = dynamic_cast<CWindowBuilderBase*>(builder)) {
    BuildWindow(*windowBuilder, context);
  } else if (auto* paneBuilder = dynamic_cast<CPaneBuilderBase*>(builder)) {
    // The current parent is the root window for every pane of the text: the pane's own parent is not made yet.
    if (context.currentParent != nullptr) paneBuilder->MeasureSpec(context.currentParent, context);
  }
}

void CWindowBuilderBase::Configure(CWindow& window, CBuildContext& context) { InitWindow(window, context); }

void CWindowBuilderBase::InitWindow(CWindow& window, CBuildContext& context) {
  LayoutWindowOperations& windows = GetLayoutWindowOperations();
  CWindowState state;
  windows.GetWindowState(window, state);
  state.SetDefaultSize(CPointL{context.width, context.height});
  windows.SetWindowState(window, state);
  windows.SizeWindow(window, context.width, context.height);
  CString title;
  if (FindStringAttribute(context, "window_title", title)) windows.SetTitle(window, title);
}

void CPaneBuilderBase::MeasureSpec(CView*, CBuildContext& context) {
  if (CBuildContext::IsGiven(context.width)) {
    context.width = WrapAdd(context.width, WrapAdd(ReadCushionLeft(context, 0), ReadCushionRight(context, 0)));
  }
  if (CBuildContext::IsGiven(context.height)) {
    context.height = WrapAdd(context.height, WrapAdd(ReadCushionTop(context, 0), ReadCushionBottom(context, 0)));
  }
  Prepare(context);
}

void SwapViewFrames(CView& a, CView& b) {
  LayoutViewOperations& views = GetLayoutViewOperations();
  const CRectL frameA = views.GetFrame(a);
  const CRectL frameB = views.GetFrame(b);
  views.SetFrame(a, frameB);
  views.SetFrame(b, frameA);
}

}  // namespace Tarvo
