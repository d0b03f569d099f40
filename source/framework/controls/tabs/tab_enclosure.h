// A pane whose contents can be shown as a page of a tab dock. The interface links the pane to the dock side: the
// holder that keeps the enclosure and the tab object that stands for it there. No dock exists in this system, so
// both links stay empty and a CTabEnclosurePane is a background pane with an index; the links are kept so that a
// dock can be attached without changing the pane.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CWindow;

// The dock-side object that holds enclosures; only ever pointed to.
class CEnclosureHolder;

// The dock-side tab of an enclosure, owned by the enclosure.
class CEnclosureTab {
 public:
  virtual ~CEnclosureTab() = default;
  // The enclosed pane's size changed.
  virtual void EnclosedSizeChanged() {}
};

class CTabEnclosure {
 public:
  explicit CTabEnclosure(std::int32_t enclosureIndex) : enclosureIndex_(enclosureIndex) {}
  CTabEnclosure(const CTabEnclosure&) = delete;
  CTabEnclosure& operator=(const CTabEnclosure&) = delete;
  virtual ~CTabEnclosure();

  virtual CEnclosureHolder* GetHolder() const { return holder_; }
  virtual CEnclosureTab* GetTab() const { return tab_.get(); }
  virtual CPane* GetEnclosedPane() = 0;
  virtual CWindow* GetEnclosedWindow();
  virtual std::int32_t GetEnclosureIndex() const { return enclosureIndex_; }
  // Width and height of the enclosed pane's image rectangle.
  virtual CPointL GetContentSize();
  virtual bool KeepsSize() const { return false; }
  // Notices from the dock side, whose meaning the dock gives; nothing by default.
  virtual void DockHook1() {}
  virtual void DockHook2() {}
  virtual void DockHook3() {}
  virtual void DockHook4() {}
  virtual void DockHook5() {}

  void SetHolder(CEnclosureHolder* holder) { holder_ = holder; }
  // The enclosure owns the tab from now on; a previous one is deleted.
  void SetTab(std::unique_ptr<CEnclosureTab> tab) { tab_ = std::move(tab); }
  void DeleteTab() { tab_.reset(); }

 private:
  CEnclosureHolder* holder_ = nullptr;
  std::unique_ptr<CEnclosureTab> tab_;
  std::int32_t enclosureIndex_;
};

class CTabEnclosurePane : public CPane, public CTabEnclosure {
 public:
  // The pane's frame, options (the target option always on), binding and id, then "enclosure_index".
  CTabEnclosurePane(CView* supervisor, CBuildContext& description);
  ~CTabEnclosurePane() override;

  virtual CPane* GetPane() { return this; }
  virtual void InvalidateAll() { CView::Invalidate(); }
  CPane* GetEnclosedPane() override { return this; }
  // The dock's second notice redraws the pane.
  void DockHook2() override { CView::Invalidate(); }

  void AdjustBounds(const CRectL& frameDelta) override;
  void Draw(const CUpdateArea& area) override;
  // The tab goes before the pane leaves its supervisor, so that it never outlives the pane.
  void Detach() override;
};

class CTabEnclosurePaneBuilder : public CPaneBuilder<CTabEnclosurePane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CTabEnclosurePane, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CTabEnclosurePaneBuilderAnchor();

}  // namespace Tarvo
