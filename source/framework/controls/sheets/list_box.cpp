#include "framework/controls/sheets/list_box.h"

#include <algorithm>

#include "framework/core/geometry/region.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/measuring_port.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr std::uint64_t kItemQuantum = 80;
constexpr std::uint32_t kDefaultOptions = ViewOption::kContextClick;
constexpr std::uint32_t kForcedOn = ViewOption::kInvalidOnActivate;
constexpr std::uint32_t kForcedOff = ViewOption::kDrawParts;
constexpr std::uint32_t kDefaultBinding = Bind::kYSizeable | Bind::kYScrollable | Bind::kLimitLeft | Bind::kLimitTop;
constexpr std::uint32_t kListOptionBits = 0x1F;
constexpr std::uint32_t kListToCellOptions = 0x20;
constexpr std::int32_t kRowPadding = 2;
// Space before the picture, between picture and text, and after the text.
constexpr std::int32_t kTextInset = 4;
// Rows are white at every brightness level, so their text keeps dark colours of its own.
constexpr RGBColor kTextColour = 0x000000;
constexpr RGBColor kInactiveTextColour = 0x808080;
constexpr RGBColor kSelectedTextColour = 0xFFFFFF;

using ListBoxBuilder = CPaneBuilder<CListBox, CPaneBuilder<CPane>>;

ListBoxBuilder& Builder() {
  static ListBoxBuilder builder("CListBox");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (Builder(), true);

std::uint32_t CellOptionsOf(std::uint32_t listOptions) {
  return kCellSheet_OneDimension + (listOptions & kListOptionBits) * kListToCellOptions;
}

}  // namespace

// The row item.

CListBoxItem::CListBoxItem(const CString& text) : text_(text) {}

CListBoxItem::CListBoxItem(const CString& text, const CPicture& picture) : text_(text), picture_(picture) {}

CPointL CListBoxItem::GetSize() const {
  if (listBox_ == nullptr) return {0, 0};
  CMeasuringPort measuring(listBox_);
  std::int32_t width = kTextInset + measuring.Get().TextWidth(text_, listBox_->GetListFont(), 0) + kTextInset;
  if (picture_) width += picture_->GetWidth() + kTextInset;
  return {width, listBox_->GetItemHeight()};
}

void CListBoxItem::Draw(CCellSheet& sheet, CSystemPort& port, std::int32_t, const CRectL& cellRect, const CRectL&,
                        CRegion& update, CRegion&, CRegion&) {
  CRegion cell;
  if (!CRegion::Intersect(CRegion(cellRect), update, cell)) return;
  CDrawTools* tools = GetDrawTools(true);
  const bool live = sheet.IsEnabled() && sheet.IsViewActive();
  if (selected_) {
    port.FillRegion(cell, CBrush(live ? *tools->GetColor11() : *tools->GetColor10(), 0));
  } else {
    port.FillRegion(cell, *tools->GetBrush01());
  }
  std::int32_t left = cellRect.left + kTextInset;
  if (picture_ && picture_->IsLoaded()) {
    const CPointL size = picture_->GetSize();
    const std::int32_t top = cellRect.top + (cellRect.Height() - size.y) / 2;
    port.DrawPicture(*picture_, CRectL{left, top, left + size.x, top + size.y});
    left += size.x + kTextInset;
  }
  CFont font = listBox_ != nullptr ? listBox_->GetListFont() : sheet.GetFont();
  RGBColor colour = kTextColour;
  if (selected_) {
    colour = kSelectedTextColour;
  } else if (!live) {
    colour = kInactiveTextColour;
  }
  font.SetColour(colour);
  port.DrawText(text_, {left, cellRect.top + cellRect.Height() / 2}, font, 0, 2, 0);
  CRegion::Difference(update, CRegion(cellRect), update);
}

CMenu* CListBoxItem::GetMenu(std::int32_t index, std::int32_t x, std::int32_t y, bool& selectFirst) {
  return listBox_ != nullptr ? listBox_->GetCellMenu(index, x, y, selectFirst) : nullptr;
}

void CListBoxItem::AdjustCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) {
  if (listBox_ != nullptr) listBox_->AdjustCellCursor(event, index, x, y);
}

void CListBoxItem::AdjustContextCursor(const CMouseEvent& event, std::int32_t index, std::int32_t x, std::int32_t y) {
  if (listBox_ != nullptr) listBox_->AdjustCellContextCursor(event, index, x, y);
}

void CListBoxItem::Click(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) {
  if (listBox_ != nullptr) listBox_->ClickCell(click, index, x, y);
}

void CListBoxItem::ContextClick(const CMouseClick& click, std::int32_t index, std::int32_t x, std::int32_t y) {
  if (listBox_ != nullptr) listBox_->ContextClickCell(click, index, x, y);
}

bool CListBoxItem::MultiClick(const CMouseClick& click, std::int32_t clickCount, std::int32_t index, std::int32_t x,
                              std::int32_t y) {
  return listBox_ != nullptr && listBox_->MultiClickCell(click, clickCount, index, x, y);
}

// The list.

CListBox::CListBox(CView* supervisor, CBuildContext& description)
    : CCellSheet(supervisor, description, ComputeViewFrame(description, supervisor),
                 ReadViewOptions(description, kDefaultOptions, kForcedOn, kForcedOff),
                 ReadViewBinding(description, kDefaultBinding, 0, 0), ReadViewId(description, CObjID{}),
                 CellOptionsOf(ReadListOptions(description, kListBox_NoOptions)), CRectL{}, CPointL{}, CPointL{}, 0),
      font_(ReadControlFont(description)) {
  CPointL size = GetNominalCellSize();
  const CPointL old = size;
  if (size.x < 1) size.x = GetItemWidth();
  if (size.y < 1) size.y = GetItemHeight();
  if (size != old) SetCellSize(size, false, false);
}

CListBox::~CListBox() { Detach(); }

CCellItemList& CListBox::EnsureItemList() {
  if (GetItemList() == nullptr) SetItemList(std::make_unique<CCellItemList>(kItemQuantum));
  return *GetItemList();
}

std::int32_t CListBox::LoadItems() {
  CCellItemList& items = EnsureItemList();
  FillItems(items);
  for (CCellSheetItem* entry : items) {
    if (auto* item = dynamic_cast<CListBoxItem*>(entry)) item->SetListBox(this);
  }
  return static_cast<std::int32_t>(items.GetCount());
}

std::int32_t CListBox::GetItemCount() const {
  return GetItemList() != nullptr ? static_cast<std::int32_t>(GetItemList()->GetCount()) : 0;
}

CListBoxItem* CListBox::GetItem(std::int32_t index) const {
  if (index < 0 || index >= GetItemCount()) return nullptr;
  return dynamic_cast<CListBoxItem*>(GetItemList()->GetItem(static_cast<std::uint32_t>(index)));
}

CListBoxItem* CListBox::GetItemByNumber(std::int32_t number) const {
  return number == 0 ? nullptr : GetItem(number - 1);
}

std::int32_t CListBox::GetItemIndex(const CListBoxItem* item) const { return std::max(FindItem(item), 0); }

std::int32_t CListBox::GetItemNumber(const CListBoxItem* item) const { return FindItem(item) + 1; }

std::int32_t CListBox::GetSelectedNumber() const {
  std::int32_t first = 0;
  std::int32_t last = 0;
  std::int32_t number = 0;
  return GetSelectionRange(first, last, number) ? first + 1 : 0;
}

void CListBox::SelectNumber(std::int32_t number, bool flag) {
  if (number >= 1 && number <= GetCellCount()) {
    Select(number - 1, false, false, kCellCause_Program, flag);
  } else {
    SelectNone(kCellCause_Program, flag);
  }
}

void CListBox::AppendItem(CListBoxItem* item, bool refresh, bool flag) {
  InsertItem(item, GetItemCount() + 1, refresh, flag);
}

void CListBox::PrependItem(CListBoxItem* item, bool refresh, bool flag) { InsertItem(item, 1, refresh, flag); }

void CListBox::InsertItem(CListBoxItem* item, std::int32_t number, bool refresh, bool flag) {
  if (item == nullptr) return;
  CCellItemList& items = EnsureItemList();
  const std::int32_t position = std::min(std::max(number, 1), GetItemCount() + 1);
  items.Insert(item, static_cast<std::uint32_t>(position - 1));
  item->SetListBox(this);
  if (refresh) Refresh(flag);
}

void CListBox::RemoveItem(std::int32_t number, bool refresh, bool flag) {
  const std::int32_t count = GetItemCount();
  if (count == 0) return;
  const std::int32_t position = std::min(std::max(number, 1), count);
  CCellItemList& items = *GetItemList();
  CCellSheetItem* item = items.GetItem(static_cast<std::uint32_t>(position - 1));
  items.RemoveAt(static_cast<std::uint32_t>(position - 1));
  delete item;
  if (refresh) Refresh(flag);
}

void CListBox::RemoveAllItems(bool refresh, bool flag) {
  RemoveAllCells();
  EnsureItemList();
  if (refresh) Refresh(flag);
}

void CListBox::Refresh(bool) {
  ResetHover();
  SetCellCountAt(GetItemCount(), 0, false, false);
  ForgetItemWidth();
  UpdateCellSize();
  InvalidateFrame();
}

void CListBox::SetFont(const CFont& font) {
  font_ = font;
  InvalidateFrame();
}

void CListBox::UpdateCellSize() {
  const CPointL size{GetItemWidth(), GetItemHeight()};
  if (size != GetNominalCellSize()) SetCellSize(size, false, false);
}

std::int32_t CListBox::MeasureItemWidth() const {
  std::int32_t widest = 0;
  for (std::int32_t index = 0; index < GetItemCount(); ++index) {
    if (const CListBoxItem* item = GetItem(index)) widest = std::max(widest, item->GetSize().x);
  }
  return widest;
}

std::int32_t CListBox::MeasurePictureHeight() const {
  std::int32_t tallest = 0;
  for (std::int32_t index = 0; index < GetItemCount(); ++index) {
    const CListBoxItem* item = GetItem(index);
    if (item != nullptr && item->GetPicture() != nullptr) tallest = std::max(tallest, item->GetPicture()->GetHeight());
  }
  return tallest;
}

std::int32_t CListBox::GetItemWidth() {
  if (itemWidth_ < 0) itemWidth_ = MeasureItemWidth();
  return itemWidth_;
}

std::int32_t CListBox::GetItemHeight() const {
  CMeasuringPort measuring(this);
  CFontMetrics metrics;
  measuring.Get().GetFontMetrics(font_, metrics);
  const std::int32_t textHeight = metrics.ascent + metrics.descent + metrics.leading + kRowPadding;
  const std::int32_t pictureHeight = MeasurePictureHeight();
  return pictureHeight <= textHeight ? textHeight : pictureHeight + kRowPadding;
}

CViewBuilderBase* CListBoxBuilderAnchor() { return &Builder(); }

}  // namespace Tarvo
