#include "fake_views.h"

#include <stdexcept>

#include "framework/core/text/string.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/layout_loader.h"
#include "framework/layout/view_builder.h"

namespace Tarvo {

namespace {

// The builders of the classes that the layer itself names: a plain view, a context, a pane and a window.
CViewBuilder<CView> gViewBuilder("CView");
CViewBuilder<CContext> gContextBuilder("CContext");
CPaneBuilder<CPane> gPaneBuilder("CPane");
CWindowBuilder<CWindow> gWindowBuilder("CWindow");

}  // namespace

CView::CView(CView* parentView) : parent(parentView) {}

CPane::CPane(CView* parentView, CBuildContext& context) : CView(parentView) {
  frame = ComputeViewFrame(context, parentView);
  // The parent becomes the owner here, once the frame has been computed; a pane built without a
  // parent is left to its creator.
  if (parentView != nullptr) parentView->children.emplace_back(this);
}

CWindow::CWindow(CExecutable* ownerOfWindow, CBuildContext&) : CContext(nullptr), owner(ownerOfWindow) {}

CRectL FakeOperations::GetInteriorRect(const CView& view, std::uint32_t kind) {
  const_cast<CView&>(view).interiorKindAsked = kind;
  return view.interior;
}

void FakeOperations::AddTip(CView& view, const CString& text, std::int32_t placement, std::int32_t kind) {
  view.tips.push_back({std::string(text.View()), placement, kind});
}

void FakeOperations::Create(CWindow& window) {
  // Counted before the throw, so a failed attempt shows in the count as well.
  ++window.createCalls;
  if (window.failCreate) throw std::runtime_error("no platform window");
}

void FakeOperations::Delete(CWindow* window) {
  ++deletedWindows;
  delete window;
}

void FakeOperations::SizeWindow(CWindow& window, std::int32_t width, std::int32_t height) {
  if (width > 0 && height > 0) window.size = {width, height};
}

void FakeOperations::SetTitle(CWindow& window, const CString& title) { window.title = std::string(title.View()); }

FakeOperationsScope::FakeOperationsScope() {
  SetLayoutViewOperations(&operations);
  SetLayoutWindowOperations(&operations);
}

FakeOperationsScope::~FakeOperationsScope() {
  // Null is set, not whatever was installed before, so the end of any scope leaves no operations
  // in place.
  SetLayoutViewOperations(nullptr);
  SetLayoutWindowOperations(nullptr);
}

std::unique_ptr<CWindow> AdoptWindow(CView* view) { return std::unique_ptr<CWindow>(static_cast<CWindow*>(view)); }

TestBuild::TestBuild() { context.defaultParent = &root; }

CView* TestBuild::Run(const char* text) {
  CView* view = BuildFromLayoutText(context, text);
  // A window is kept here and replaces the one from an earlier run; a pane already belongs to its
  // parent, and a null result changes nothing.
  if (auto* made = dynamic_cast<CWindow*>(view)) window.reset(made);
  return view;
}

CView& TestBuild::Pane(std::initializer_list<std::size_t> path) {
  // The path {1, 0} leads to the first child of the second child of this start; at() throws when
  // an index has no child.
  CView* view = window != nullptr ? window.get() : root.children.at(0).get();
  for (const std::size_t index : path) view = view->children.at(index).get();
  return *view;
}

}  // namespace Tarvo
