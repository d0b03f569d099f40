// A pane meant to be one tab of a tab dock and to be counted by a tab stack. No dock or stack exists here (a dock
// has no instances and a build carries no stack), so a tab pane is a plain pane that starts hidden and takes an
// identifier from its reserved range; the dock and stack calls stay behind the two interfaces below.
#pragma once

#include <cstdint>

#include "framework/core/geometry/region.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CTabPane;

// The stack that counts tab panes and learns their sizes.
class CTabStack {
 public:
  virtual ~CTabStack() = default;
  virtual std::int32_t GetNextIndex() = 0;
  virtual void AddPane(CTabPane& pane, const CRectL& frame, const CRectL& limits) = 0;
  virtual void RemovePane(CTabPane& pane) = 0;
  virtual void SetPaneIndex(CTabPane& pane, std::int32_t index) = 0;
  virtual void ReportSize(CTabPane& pane, std::int32_t width, std::int32_t height, bool heightFixed) = 0;
};

// The pane whose tabs the tab panes are.
class CTabDock : public CPane {
 public:
  using CPane::CPane;
  virtual CRectL FrameForInterior(std::int32_t width, std::int32_t height) const = 0;
  virtual CTabPane* GetCurrentPane() const = 0;
  virtual void Select(CTabPane& pane) = 0;
  virtual void UpdateTabBar() = 0;
  virtual bool TabBarWantsSize() const = 0;
  virtual bool IsHeightFixed() const = 0;
  virtual std::int32_t GetDockID() const = 0;
};

class CTabPane : public CPane {
 public:
  static constexpr std::int32_t kDefaultPanelWidth = 206;
  static constexpr std::int32_t kDefaultPanelHeight = 96;

  // Hidden and able to take the target, bound to the left and top; "view_binding" is not read.
  CTabPane(CView* supervisor, CBuildContext& description);
  ~CTabPane() override;

  virtual void SetDock(CTabDock* dock);
  virtual void SetTabIndex(std::int32_t index);
  // The dock's current pane, after selecting this one when it was another; none without a dock.
  virtual CTabPane* BringToFront();
  virtual void ReportSize();
  void AdjustBounds(const CRectL& delta) override;
  void Detach() override;

  std::int32_t GetTabIndex() const { return tabIndex_; }
  CTabDock* GetDock() const { return dock_; }

 private:
  std::int32_t dockID_ = 0;
  CTabStack* stack_ = nullptr;
  CTabDock* dock_ = nullptr;
  std::int32_t tabIndex_ = 0;
  CRectL dockRect_;
  CRegion dockRegion_;
};

// The first identifier of the tab panes' range of 100; a pane's identifier is that plus its index.
CObjID TabPaneBaseID();
bool IsTabPaneID(CObjID id);

class CTabPaneBuilder : public CPaneBuilder<CTabPane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CTabPane, CPaneBuilder<CPane>>::CPaneBuilder;
  void DefineConstants(CBuildContext& context) override;
};

CViewBuilderBase* CTabPaneBuilderAnchor();

}  // namespace Tarvo
