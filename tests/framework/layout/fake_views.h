// Small stand-ins for the view tree of the later layers, so that builds can be run and checked here: a pane
// records the frame its constructor computed, a window its size, title and state, and the operations that the
// layout code calls on views and windows act on these records.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/geometry/rect.h"
#include "framework/core/streams/window_state.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_seams.h"
#include "framework/layout/view_builder.h"

namespace Tarvo {

class CBuildContext;
class CExecutable;

struct FakeTip {
  std::string text;
  std::int32_t placement;
  std::int32_t kind;
};

class CView {
 public:
  explicit CView(CView* parent);
  virtual ~CView() = default;

  CView* parent;
  std::vector<std::unique_ptr<CView>> children;
  CRectL frame;
  CRectL image;
  CRectL interior;  // answered for every interior kind
  std::uint32_t interiorKindAsked = 0;
  std::vector<FakeTip> tips;
};

class CContext : public CView {
 public:
  using CView::CView;
};

class CPane : public CView {
 public:
  // Takes its frame from the build context, as every pane constructor does.
  CPane(CView* parent, CBuildContext& context);
};

class CWindow : public CContext {
 public:
  CWindow(CExecutable* owner, CBuildContext& context);

  CExecutable* owner;
  int createCalls = 0;
  bool failCreate = false;
  CPointL size{0, 0};
  std::string title;
  CWindowState state;
};

class FakeOperations final : public LayoutViewOperations, public LayoutWindowOperations {
 public:
  CRectL GetFrame(const CView& view) override { return view.frame; }
  void SetFrame(CView& view, const CRectL& frame) override { view.frame = frame; }
  CRectL GetImageRect(const CView& view) override { return view.image; }
  CRectL GetInteriorRect(const CView& view, std::uint32_t kind) override;
  void AddTip(CView& view, const CString& text, std::int32_t placement, std::int32_t kind) override;

  CView& AsView(CWindow& window) override { return window; }
  void Create(CWindow& window) override;
  void Delete(CWindow* window) override;
  void GetWindowState(CWindow& window, CWindowState& state) override { state = window.state; }
  void SetWindowState(CWindow& window, const CWindowState& state) override { window.state = state; }
  void SizeWindow(CWindow& window, std::int32_t width, std::int32_t height) override;
  void SetTitle(CWindow& window, const CString& title) override;

  int deletedWindows = 0;
};

// Installs the operations for the life of a test.
class FakeOperationsScope {
 public:
  FakeOperationsScope();
  ~FakeOperationsScope();
  FakeOperationsScope(const FakeOperationsScope&) = delete;
  FakeOperationsScope& operator=(const FakeOperationsScope&) = delete;

  FakeOperations operations;
};

// A window made by the "CWindow" builder belongs to the test that made it.
std::unique_ptr<CWindow> AdoptWindow(CView* view);

}  // namespace Tarvo

namespace Tarvo {

// A build under a plain view, as a text whose top-level view is a pane builds: its panes become children of
// the root view. Panes are measured by their builders only inside a window.
class TestBuild {
 public:
  TestBuild();
  CView* Run(const char* text);
  // The n-th child of the root's top pane, and so on down.
  CView& Pane(std::initializer_list<std::size_t> path);

  FakeOperationsScope operations;
  CBuildContext context;
  CView root{nullptr};
  // A text whose top-level view is a window builds into one of its own; Pane then starts from the window.
  std::unique_ptr<CWindow> window;
};

// A pane builder whose two steps run a test's checks on the build context first.
class RecordingBuilder final : public CPaneBuilder<CPane> {
 public:
  explicit RecordingBuilder(const char* className) : CPaneBuilder<CPane>(className) {}

  void MeasureSpec(CView* parent, CBuildContext& context) override {
    if (onMeasure) onMeasure(context);
    CPaneBuilder<CPane>::MeasureSpec(parent, context);
  }
  CView* CreatePane(CView* parent, CBuildContext& context) override {
    if (onCreate) onCreate(context);
    return CPaneBuilder<CPane>::CreatePane(parent, context);
  }

  std::function<void(CBuildContext&)> onMeasure;
  std::function<void(CBuildContext&)> onCreate;
};

}  // namespace Tarvo
