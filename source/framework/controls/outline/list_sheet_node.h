// The nodes of an outline sheet. A node draws one row of its own and, while expanded, the rows of its children
// below it. Children are built lazily, the first time anything reads them, and sizes are measured once and cached;
// a change of size travels up through the expanded ancestors to the sheet, so that only the affected sums are
// computed again. Content nodes derive from CListSheetNode and supply MeasureRow, DrawRow and the hooks they need;
// the root is the hidden node whose children are the top-level rows.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/core/memory/list.h"

namespace Tarvo {

class CCommandMessage;
class CKeyboardMessage;
class CListSheet;
class CListSheetNode;
class CListSheetRoot;
class CMenu;
class CMenuMessage;
class CSystemPort;
class CValueMessage;
struct CMouseClick;
struct CMouseEvent;

// What the rows draw into: the port, and the part of the update region that no row has painted yet.
struct CRowDrawing {
  CSystemPort* port = nullptr;
  CRegion region;
};

using CListSheetChildren = CList<CListSheetNode>;

// What every node answers: what it is, where it belongs, and its row.
class CListSheetSlot {
 public:
  virtual ~CListSheetSlot() = default;

  virtual CListSheetNode* AsNode() = 0;
  virtual const CListSheetNode* AsNode() const = 0;
  virtual CListSheetRoot* AsRoot() = 0;
  virtual const CListSheetRoot* AsRoot() const = 0;
  virtual CListSheet* GetSheet() const = 0;
  virtual CListSheetRoot* GetRoot() const = 0;
  virtual CPointL MeasureRow() = 0;
  virtual void DrawRow(CListSheet& sheet, CRowDrawing& drawing, const CRectL& rect, std::int32_t depth) = 0;
};

class CListSheetNode : public CListSheetSlot {
 public:
  static constexpr std::uint32_t kOwnSizeValid = 0x01;
  static constexpr std::uint32_t kChildrenSizeValid = 0x02;
  static constexpr std::uint32_t kChildrenLoaded = 0x04;
  static constexpr std::uint32_t kExpanded = 0x08;
  static constexpr std::uint32_t kSelected = 0x10;

  // The parent is fixed for the node's life; only the root has none.
  explicit CListSheetNode(CListSheetNode* parent);
  CListSheetNode(const CListSheetNode&) = delete;
  CListSheetNode& operator=(const CListSheetNode&) = delete;
  // Deletes the children.
  ~CListSheetNode() override;

  CListSheetNode* AsNode() override { return this; }
  const CListSheetNode* AsNode() const override { return this; }
  CListSheetRoot* AsRoot() override { return nullptr; }
  const CListSheetRoot* AsRoot() const override { return nullptr; }
  CListSheet* GetSheet() const override;
  CListSheetRoot* GetRoot() const override;
  CListSheetNode* GetParent() const { return parent_; }
  std::uint32_t GetFlags() const { return flags_; }

  // Siblings first. With deep, the previous sibling's last shown descendant; the parent before the first child
  // only with orParent.
  virtual CListSheetNode* GetPrevious(bool deep, bool orParent);
  // With descend the first child of an expanded node; else the next sibling, or with ascend the next one of the
  // nearest ancestor that has one.
  virtual CListSheetNode* GetNext(bool descend, bool ascend);

  virtual bool IsSelected() const { return (flags_ & kSelected) != 0; }
  // A node that selects its children passes the state on to all of them.
  virtual void SetSelected(bool selected);

  virtual void InvalidateOwnSize();
  // Measures the row when its size is not valid; answers whether it changed.
  virtual bool MeasureOwnSize();
  virtual CPointL GetOwnSize();
  virtual CPointL GetChildrenSize();
  // The own row and, when expanded, the children below it.
  virtual CPointL GetTotalSize();

  // Positions in the sheet's coordinates; false when the node is not laid out (an ancestor is collapsed), and for
  // the root, whose own row is no part of the sheet.
  virtual bool GetTop(std::int32_t& y);
  virtual bool GetRowRect(const CListSheet& sheet, CRectL& rect);
  virtual bool GetBlockRect(const CListSheet& sheet, CRectL& rect);

  // Every ancestor is expanded.
  virtual bool IsShown() const;
  // Expands every ancestor.
  virtual void ShowInTree();
  virtual void InvalidateRow(bool now);

  void DrawRow(CListSheet& sheet, CRowDrawing& drawing, const CRectL& rect, std::int32_t depth) override;
  // Draws the rows of the block at y that lie between top and bottom, taking each drawn row out of the region.
  virtual void Draw(CListSheet& sheet, CRowDrawing& drawing, std::int32_t top, std::int32_t bottom, std::int32_t y,
                    std::int32_t depth);
  // The node whose row holds the point's y, searching the block at y; y becomes that node's top.
  virtual CListSheetNode* HitTest(const CPointL& point, std::int32_t& y);
  // The part of the row at x (from the content's left) and y (from the row's top); false refuses the point.
  virtual bool HitPart(std::int32_t x, std::int32_t y, std::int32_t& part);

  // Event hooks; they hand the node to the sheet's operation of the same name. x runs from the content's left
  // edge, y from the node's top.
  virtual CMenu* GetMenu(CListSheet& sheet, bool& selectFirst);
  virtual void GetMenuPoint(CListSheet& sheet, CPointD& point, std::int32_t& a, std::int32_t& b);
  virtual void AdjustCursor(CListSheet& sheet, const CMouseEvent& event, std::int32_t x, std::int32_t y);
  virtual void AdjustContextCursor(CListSheet& sheet, const CMouseEvent& event, std::int32_t x, std::int32_t y);
  virtual void Click(CListSheet& sheet, const CMouseClick& click, std::int32_t x, std::int32_t y);
  virtual void ContextClick(CListSheet& sheet, const CMouseClick& click, std::int32_t x, std::int32_t y);
  virtual bool MultiClick(CListSheet& sheet, const CMouseClick& click, std::int32_t clickCount, std::int32_t x,
                          std::int32_t y);

  virtual bool DoMenu(CMenuMessage&) { return false; }
  virtual bool DoCommand(CCommandMessage&) { return false; }
  virtual bool DoValue(CValueMessage&) { return false; }
  virtual bool HandleKey(CKeyboardMessage&) { return false; }

  CPointL MeasureRow() override = 0;
  // A node that answers true shows its selection over its whole block.
  virtual bool SelectsChildren() const { return false; }

  virtual bool IsExpanded() const { return (flags_ & kExpanded) != 0; }
  // A node without children never expands; the hooks may refuse either change.
  virtual void SetExpanded(bool expanded);

  virtual bool ChildrenLoaded() const { return (flags_ & kChildrenLoaded) != 0; }
  // The next read of the children builds them again.
  virtual void UnloadChildren();
  // Builds the children when they are not loaded; answers whether it did.
  virtual bool LoadChildren();
  virtual bool ReloadChildren();
  virtual void UnloadAndDeleteChildren();
  virtual bool LoadAllDescendants();
  virtual bool LoadVisibleDescendants();

  virtual bool HasChildren();
  virtual std::uint32_t CountChildren();
  virtual CListSheetNode* GetChild(std::uint32_t index);
  // 0 also for a node that is not a child.
  virtual std::uint32_t IndexOfChild(const CListSheetNode* child);

  // The node owns the child from the call on; with notify the sheet lays its content out again.
  virtual void InsertChild(CListSheetNode* child, std::uint32_t index, bool notify, bool redraw);
  virtual void AppendChild(CListSheetNode* child, bool notify, bool redraw);
  virtual void PrependChild(CListSheetNode* child, bool notify, bool redraw);
  virtual void MoveChild(CListSheetNode* child, std::uint32_t index, bool notify, bool redraw);
  virtual void RemoveChild(CListSheetNode* child, bool notify, bool redraw);
  virtual void RemoveChildAt(std::uint32_t index, bool notify, bool redraw);
  // Leaves the node with no children that counts as loaded, so that they are not built again.
  virtual void RemoveAllChildren(bool notify, bool redraw);

  virtual bool GetChildrenTop(std::int32_t& y);
  virtual bool GetChildTop(const CListSheetNode* child, std::int32_t& y);
  virtual bool GetChildrenRect(const CListSheet& sheet, CRectL& rect);

  virtual void NotifySizeChanged();
  virtual void InvalidateChildrenSize();
  virtual bool MeasureChildrenSize();

  virtual void InvalidateBlock(bool now);

  virtual void DrawChildren(CListSheet& sheet, CRowDrawing& drawing, std::int32_t top, std::int32_t bottom,
                            std::int32_t y, std::int32_t depth);
  virtual CListSheetNode* HitChildren(const CPointL& point, std::int32_t& y);

  // Content nodes make their children here and append them (AppendChild with notify off).
  virtual void BuildChildren() {}
  virtual void DeleteChildren();
  virtual CPointL ComputeChildrenSize();

  virtual bool CanExpand() { return HasChildren(); }
  virtual void DidExpand() {}
  virtual bool CanCollapse() { return true; }
  virtual void DidCollapse() {}

 protected:
  CListSheetChildren& Children() { return children_; }
  void LayoutChangedInSheet(bool redraw);

 private:
  void SetFlag(std::uint32_t flag, bool on) { flags_ = on ? (flags_ | flag) : (flags_ & ~flag); }
  void ForgetInSheet(CListSheetNode* node);

  CListSheetNode* parent_;
  std::uint32_t flags_ = 0;
  CPointL ownSize_;
  CListSheetChildren children_;
  CPointL childrenSize_;
};

// The hidden node above the top-level rows; its own row is empty and its children come from the sheet.
class CListSheetRoot : public CListSheetNode {
 public:
  explicit CListSheetRoot(CListSheet* sheet);
  // Makes the sheet forget every child first.
  ~CListSheetRoot() override;

  CListSheetRoot* AsRoot() override { return this; }
  const CListSheetRoot* AsRoot() const override { return this; }
  CListSheet* GetSheet() const override { return sheet_; }
  CListSheetRoot* GetRoot() const override { return const_cast<CListSheetRoot*>(this); }

  CPointL MeasureRow() override { return {0, 0}; }
  bool GetChildrenTop(std::int32_t& y) override;
  bool IsShown() const override { return true; }
  void NotifySizeChanged() override;
  void BuildChildren() override;

 private:
  CListSheet* sheet_;
};

}  // namespace Tarvo
