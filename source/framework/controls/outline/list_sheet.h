// CListSheet: the outline sheet, a sheet that shows a tree of rows. It owns a hidden root whose children are the
// top-level rows and lays the rows out one below the other, each spanning the sheet's content width. It keeps one
// selected node, a hot node under the mouse, the node whose context menu is open and the node of the last click; the
// arrow keys walk the shown rows and, with Command, open and close the selected node. It points at nodes without
// owning them: a node that goes is forgotten first.
#pragma once

#include <cstdint>

#include "framework/controls/outline/list_sheet_node.h"
#include "framework/controls/sheets/sheet.h"

namespace Tarvo {

class CListSheet : public CSheet {
 public:
  CListSheet(CView* supervisor, CBuildContext& description);
  CListSheet(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id);
  ~CListSheet() override;

  // Made on first use.
  virtual CListSheetRoot* GetRoot();
  // Fills the root's children; empty here.
  virtual void BuildRootChildren(CListSheetChildren&) {}
  virtual void ForgetNode(CListSheetNode* node);

  virtual void InvalidateLayout() { layoutValid_ = false; }
  // Gives the image the size of the rows when it is not current.
  virtual void UpdateLayout();
  virtual void LayoutChanged(bool redraw);
  virtual void LoadNodeChildren(CListSheetNode* node, bool redraw);
  // Clears a selection inside the node's block before its children are built again.
  virtual void ReloadNodeChildren(CListSheetNode* node, bool redraw);
  virtual void SetNodeExpanded(CListSheetNode* node, bool expanded, bool redraw);
  virtual void SetChildrenExpanded(CListSheetNode* node, bool expanded, bool redraw);

  // Answers whether the selection changed.
  virtual bool SelectNode(CListSheetNode* node, bool redraw);
  virtual void Deselect(bool redraw) { SelectNode(nullptr, redraw); }
  virtual CListSheetNode* GetSelectedNode() const { return selectedNode_; }
  virtual CListSheetNode* GetDefaultNode() const { return nullptr; }
  // Runs after every change of the selected node; empty here.
  virtual void SelectionChanged(bool) {}

  virtual void RevealNode(CListSheetNode* node, bool centre);
  virtual void RevealNodeBlock(CListSheetNode* node, bool centre);
  virtual void ShowNode(CListSheetNode* node, bool reveal, bool select, bool expand, bool updateNow);

  virtual void InvalidateNodeRow(CListSheetNode* node, bool now);
  virtual void InvalidateNodeBlock(CListSheetNode* node, bool now);
  virtual void DrawNodeRow(CListSheetNode* node, CRowDrawing& drawing, const CRectL& rect, std::int32_t depth);
  virtual void FillBackground(CRowDrawing& drawing);

  // The node whose row holds the point; y becomes its top.
  virtual CListSheetNode* HitNode(const CPointL& point, std::int32_t& y);
  virtual void SetHotNode(CListSheetNode* node, std::int32_t part);
  virtual void UpdateHotNode(const CMouseEvent& event);
  CListSheetNode* GetHotNode() const { return hotNode_; }
  std::int32_t GetHotPart() const { return hotPart_; }
  CListSheetNode* GetContextNode() const { return contextNode_; }
  CListSheetNode* GetClickNode() const { return clickNode_; }

  virtual CMenu* GetSheetMenu(const CMouseClick& click);
  virtual CMenu* GetNodeMenu(CListSheetNode* node, bool& selectFirst);
  virtual void GetMenuPoint(CListSheetNode* node, CPointD& point, std::int32_t& a, std::int32_t& b);
  virtual void PopUpMenu(const CMouseClick& click, CMenu* menu, CListSheetNode* node);

  virtual void AdjustSheetCursor(const CMouseEvent& event);
  virtual void AdjustSheetContextCursor(const CMouseEvent& event);
  virtual void AdjustNodeCursor(CListSheetNode* node, const CMouseEvent& event, std::int32_t x, std::int32_t y);
  virtual void AdjustNodeContextCursor(CListSheetNode* node, const CMouseEvent& event, std::int32_t x, std::int32_t y);

  virtual void ClickOutside(const CMouseClick& click);
  virtual void ContextClickOutside(const CMouseClick& click);
  virtual void ClickNode(CListSheetNode* node, const CMouseClick& click, std::int32_t x, std::int32_t y);
  virtual void ContextClickNode(CListSheetNode* node, const CMouseClick& click, std::int32_t x, std::int32_t y);
  // A double click opens or closes the node.
  virtual bool MultiClickNode(CListSheetNode* node, const CMouseClick& click, std::int32_t clickCount, std::int32_t x,
                              std::int32_t y);

  virtual bool HandleNavigationKey(CKeyboardMessage& message);
  virtual bool DoNodeMenu(CMenuMessage& message);
  virtual bool DoNodeCommand(CCommandMessage& message);
  virtual bool DoNodeValue(CValueMessage& message);
  virtual CListSheetRoot* CreateRoot();

  // The horizontal span of every row: from the image's left edge to the right edge of the content's extent.
  void GetRowSpan(std::int32_t& left, std::int32_t& right) const;
  std::int32_t GetContentTop() const { return GetImageRect().top; }
  bool IsLayoutValid() const { return layoutValid_; }

  void Initialize() override;
  void AdjustBounds(const CRectL& frameDelta) override;
  void Detach() override;
  void Draw(const CUpdateArea& area) override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void ContextMouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void AdjustCursor(const CMouseEvent& event) override;
  void AdjustContextCursor(const CMouseEvent& event) override;
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override;
  bool MultiClick(const CMouseClick& click, std::int32_t count) override;
  bool DoKeyboard(CKeyboardMessage& message) override;
  bool DoMenu(CMenuMessage& message) override;
  bool DoCommand(CCommandMessage& message) override;
  bool DoValue(CValueMessage& message) override;
  bool HandleSheetKey(CKeyboardMessage& message) override;
  void GetScrollMaximum(CPointL& maximum) const override;

 private:
  // The point in content coordinates: x from the content's left edge.
  std::int32_t ContentX(double x) const;
  bool IsLiveSheet() const { return IsEnabled() && IsViewActive(); }
  CListSheetNode* LastShownNode();
  CListSheetNode* MessageNode() const;
  void ScrollRectIntoView(const CRectL& rect);
  void RevealVertically(CRectL rect, bool centre);

  CListSheetRoot* root_ = nullptr;
  bool layoutValid_ = false;
  CListSheetNode* selectedNode_ = nullptr;
  CListSheetNode* hotNode_ = nullptr;
  std::int32_t hotPart_ = 0;
  CListSheetNode* contextNode_ = nullptr;
  CListSheetNode* clickNode_ = nullptr;
};

CViewBuilderBase* CListSheetBuilderAnchor();

}  // namespace Tarvo
