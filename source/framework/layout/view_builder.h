// The builders that turn the class names of a layout text into views, and the registry that finds them by name.
// Each widget class has one static builder object, registered under its class name when the module loads. A
// window builder makes the window of a text's top-level view; a pane builder measures a pane while the text is
// read and creates it after solving; the builders of "CView" and "CContext" make nothing.
//
// The templates are instantiated where the widget class is complete (the views, windows and controls layers), so
// this layer never sees a view class: CPaneBuilder<CStaticText> news a CStaticText(parent, context), and every
// other operation on views and windows goes through the operations of layout_seams.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tarvo {

class CBuildContext;
class CContext;
class CExecutable;
class CPane;
class CView;
class CWindow;

class CViewBuilderBase {
 public:
  // Registers the builder under the name, replacing an earlier builder of that name.
  explicit CViewBuilderBase(const char* className);
  CViewBuilderBase(const CViewBuilderBase&) = delete;
  CViewBuilderBase& operator=(const CViewBuilderBase&) = delete;
  // Leaves the registry if it still maps the name to this builder.
  virtual ~CViewBuilderBase();

  // Defines the builder's own named constants in the build's root scope (DefineLayoutEnum, DefineLayoutFlag).
  virtual void DefineConstants(CBuildContext& context);
  // A hook with no result, called before a window is made and at the end of a pane's measuring.
  virtual void Prepare(CBuildContext& context);

  const std::string& GetClassName() const { return className_; }

 private:
  std::string className_;
};

template <class TView>
class CViewBuilder;

template <>
class CViewBuilder<CView> : public CViewBuilderBase {
 public:
  using CViewBuilderBase::CViewBuilderBase;
};

template <>
class CViewBuilder<CContext> : public CViewBuilder<CView> {
 public:
  using CViewBuilder<CView>::CViewBuilder;
};

class CWindowBuilderBase : public CViewBuilder<CContext> {
 public:
  using CViewBuilder<CContext>::CViewBuilder;

  // A new window of the builder's class, constructed with the owner and the context, without a platform window.
  virtual CWindow* CreateWindow(CExecutable* owner, CBuildContext& context) = 0;
  // Applies the solved layout to the window; InitWindow unless a window class needs more.
  virtual void Configure(CWindow& window, CBuildContext& context);

  // Gives the window the context's size as its default and its size, and the view's window_title as its title.
  static void InitWindow(CWindow& window, CBuildContext& context);
};

// CWindowBuilder<CWindow> is the builder of the plain window and the base of every window builder, each deriving
// from the builder of its window class's base: CWindowBuilder<CDialog, CWindowBuilder<CWindow>>.
template <class TWindow, class TBase = CWindowBuilderBase>
class CWindowBuilder : public TBase {
 public:
  explicit CWindowBuilder(const char* className) : TBase(className) {}

  CWindow* CreateWindow(CExecutable* owner, CBuildContext& context) override { return new TWindow(owner, context); }
};

class CPaneBuilderBase : public CViewBuilder<CView> {
 public:
  using CViewBuilder<CView>::CViewBuilder;

  // Fills in the size and margins that the text left unset. The base adds the cushions to a given width and
  // height, then calls Prepare; overrides set their defaults first and then call the base.
  virtual void MeasureSpec(CView* parent, CBuildContext& context);
  // The new pane, constructed with the parent and the context, a child of the parent; returned as a view so that
  // the generator can build its children into it.
  virtual CView* CreatePane(CView* parent, CBuildContext& context) = 0;
};

// CPaneBuilder<CPane> builds plain panes and is the base of every pane builder, each deriving from the builder of
// its pane class's base: CPaneBuilder<CFramePane, CPaneBuilder<CPane>>.
template <class TPane, class TBase = CPaneBuilderBase>
class CPaneBuilder : public TBase {
 public:
  explicit CPaneBuilder(const char* className) : TBase(className) {}

  CView* CreatePane(CView* parent, CBuildContext& context) override { return new TPane(parent, context); }
};

// The registry: 1021 buckets of chains, newest first, made on first use. Lookups compare length and bytes.
// Answers whether the table now maps the name to the builder.
bool InsertViewBuilder(const char* name, CViewBuilderBase* builder, bool replace);
// Null for an unknown name; a null or empty name matches only a builder registered under the empty name.
CViewBuilderBase* FindViewBuilder(const char* name);
// Every registered builder's DefineConstants, bucket by bucket and along each chain.
void DefineAllBuilderConstants(CBuildContext& context);
// Every registered name, in the order DefineAllBuilderConstants visits them.
std::size_t CountViewBuilders();
std::string GetViewBuilderName(std::size_t index);

// The builder call of a view header while the text is read: a window builder makes or adopts the text's window,
// a pane builder measures its pane against the current parent; an unknown class name is no error.
void BuildView(CBuildContext& context, const char* className);

// Exchanges the frames of two views.
void SwapViewFrames(CView& a, CView& b);

}  // namespace Tarvo
