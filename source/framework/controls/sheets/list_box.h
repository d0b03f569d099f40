// CListBox: a single column of rows, one item (CListBoxItem) per row, selected with the cell sheet's click and key
// rules. The list owns its items and numbers them from 1 in its public operations; rows take their height from
// the font and the tallest picture, the column its width from the widest item. Inserted items become rows only
// when the list is refreshed.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/controls/sheets/cell_sheet.h"
#include "framework/core/text/string.h"
#include "framework/drawing/font.h"
#include "framework/drawing/pictures/picture.h"

namespace Tarvo {

class CListBox;

// The list options of layouts; each maps onto a cell option.
inline constexpr std::uint32_t kListBox_NoOptions = 0;
inline constexpr std::uint32_t kListBox_MultiSelect = 0x01;
inline constexpr std::uint32_t kListBox_ContiguousSelect = 0x02;
inline constexpr std::uint32_t kListBox_TrackSelect = 0x04;
inline constexpr std::uint32_t kListBox_TrackRange = 0x08;
inline constexpr std::uint32_t kListBox_DeselectOutside = 0x10;

// One row: a text with an optional picture before it. Clicks and context clicks follow the list's rules.
class CListBoxItem : public CCellSheetItem {
 public:
  explicit CListBoxItem(const CString& text);
  CListBoxItem(const CString& text, const CPicture& picture);

  const CString& GetText() const { return text_; }
  // The list draws the new text at its next update; its width counts after a refresh.
  void SetText(const CString& text) { text_ = text; }
  const CPicture* GetPicture() const { return picture_ ? &*picture_ : nullptr; }
  CListBox* GetListBox() const { return listBox_; }
  // Set by the list that takes the item over.
  void SetListBox(CListBox* listBox) { listBox_ = listBox; }

  bool IsSelected() const override { return selected_; }
  void SetSelected(bool selected) override { selected_ = selected; }
  // The text's width in the list's font with the insets and the picture; the height of a row.
  CPointL GetSize() const override;
  void UpdateSize() override {}
  void Draw(CCellSheet& sheet, CSystemPort& port, std::int32_t index, const CRectL& cellRect, const CRectL& frameRect,
            CRegion& update, CRegion& frames, CRegion& marks) override;
  // A row has no parts to hover over.
  bool HitPart(std::int32_t, std::int32_t, std::int32_t, std::int32_t&) override { return false; }
  CMenu* GetMenu(std::int32_t index, std::int32_t x, std::int32_t y, bool& selectFirst) override;
  void AdjustCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) override;
  void AdjustContextCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) override;
  void Click(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) override;
  void ContextClick(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) override;
  bool MultiClick(const CMouseClick& click, std::int32_t clickCount, std::int32_t index, std::int32_t x,
                  std::int32_t y) override;
  bool DoMenu(CMenuMessage&) override { return false; }
  bool DoCommand(CCommandMessage&) override { return false; }
  bool DoValue(CValueMessage&) override { return false; }
  bool HandleKey(CKeyboardMessage&) override { return false; }

 private:
  CString text_;
  std::optional<CPicture> picture_;
  CListBox* listBox_ = nullptr;
  bool selected_ = false;
};

class CListBox : public CCellSheet {
 public:
  CListBox(CView* supervisor, CBuildContext& description);
  ~CListBox() override;

  bool HitCellPart(std::int32_t, std::int32_t, std::int32_t, std::int32_t&) override { return false; }
  // A new empty block filled by FillItems.
  std::int32_t LoadItems() override;

  // Numbers count from 1, indices from 0.
  virtual std::int32_t GetItemCount() const;
  // Null past the count, for an empty entry or an entry that is not a list item.
  CListBoxItem* GetItem(std::int32_t index) const override;
  virtual CListBoxItem* GetItemByNumber(std::int32_t number) const;
  // 0 for the first item and for one that is not in the list.
  virtual std::int32_t GetItemIndex(const CListBoxItem* item) const;
  // 0 when absent.
  virtual std::int32_t GetItemNumber(const CListBoxItem* item) const;
  // 0 when nothing is selected.
  virtual std::int32_t GetSelectedNumber() const;
  // Selects without a message; a number outside 1..count clears the selection.
  virtual void SelectNumber(std::int32_t number, bool flag);
  virtual void AppendItem(CListBoxItem* item, bool refresh, bool flag);
  virtual void PrependItem(CListBoxItem* item, bool refresh, bool flag);
  // Number 0 counts as 1 and a number past the end as the end; the list owns the item from then on.
  virtual void InsertItem(CListBoxItem* item, std::int32_t number, bool refresh, bool flag);
  // Number 0 removes the first item and a number past the end the last.
  virtual void RemoveItem(std::int32_t number, bool refresh, bool flag);
  virtual void RemoveAllItems(bool refresh, bool flag);
  // Makes the items rows: the cell count, the column width and the row height follow them.
  virtual void Refresh(bool flag);
  virtual void ReloadItems() { Reload(); }
  virtual void SetFont(const CFont& font);
  const CFont& GetListFont() const { return font_; }
  // A subclass appends its items here.
  virtual void FillItems(CCellItemList&) {}
  virtual void UpdateCellSize();
  virtual void ForgetItemWidth() { itemWidth_ = -1; }
  virtual std::int32_t MeasureItemWidth() const;
  virtual std::int32_t MeasurePictureHeight() const;
  virtual std::int32_t GetItemWidth();
  virtual std::int32_t GetItemHeight() const;

 private:
  CCellItemList& EnsureItemList();

  CFont font_;
  std::int32_t itemWidth_ = -1;
};

CViewBuilderBase* CListBoxBuilderAnchor();

}  // namespace Tarvo
