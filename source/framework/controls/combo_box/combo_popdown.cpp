/*
 * Runs the dropped-down list of a combo box: a popup window holding a scroller, which holds a
 * sheet with one row per item. Place records the selection, opens the window and hands the opening
 * press to a tracker on the sheet. Drags and keys then go through SetCurrent, which changes the
 * combo box's selection at once and reports it as still tracking. A final report follows on
 * release or Return, while Escape puts the recorded selection back. Selections are 1-based with 0
 * for none and sheet rows are 0-based, hence the many steps of one between them.
 */
#include "framework/controls/combo_box/combo_popdown.h"

#include <algorithm>
#include <cmath>

#include "framework/controls/combo_box/combo_box.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/views/menu_keys.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_tracker.h"
#include "framework/windows/desktop.h"
#include "framework/windows/window_flags.h"
#include "os/event_loop.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kSheetBinding = 0xC203;
constexpr std::int32_t kDesktopMargin = 50;
// The value a tracker carries, by which the sheet tells the press that opened the list from a
// later press inside it.
constexpr std::int32_t kOpeningClick = 1;
constexpr std::int32_t kListClick = 2;
constexpr int kRowBrush = 1;

// Rounds down rather than towards zero, so a point at -0.5 becomes -1 and stays outside a list
// that starts at 0.
CPointL Floored(const CPointD& point) {
  return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))};
}

// A drag in the list, which scrolls it only once the pointer has been inside. Both the event-driven steps and the
// polling pump ask whether the pointer lies outside before they scroll.
class CComboDragTracker : public CViewTracker {
 public:
  CComboDragTracker(CComboSheet& sheet, std::int32_t value)
      : CViewTracker(sheet, CTracker::kAutoScrollY, nullptr, value), sheet_(sheet) {}
  // Before the pointer has entered, each point is reported as not outside, since the opening press
  // lies beyond the list and could otherwise scroll it.
  bool IsOutsideView(const CPointD& point) const override {
    return sheet_.HasEntered() && CViewTracker::IsOutsideView(point);
  }

 private:
  CComboSheet& sheet_;
};

// The right and bottom edges are excluded: a rectangle from 0 to 100 contains 99 but not 100.
bool Contains(const CRectL& rect, const CPointL& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

// CComboPopdown

CComboPopdown::CComboPopdown(CComboBox& combo)
    : CPopup(&combo, kWin_CanBullseye, CWindowState(), CComboBox::PopdownID()), combo_(combo) {}

// The flag is cleared first, so a close still waiting in the event loop finds the popup gone and
// does not touch it.
CComboPopdown::~CComboPopdown() {
  *alive_ = false;
  Dispose();
}

// The scroller must exist before the sheet, whose constructor takes it as its parent. Cells get
// the size of the combo box's edit rectangle, and the bars are updated only once the rows are
// loaded.
void CComboPopdown::DidCreate() {
  CPopup::DidCreate();
  const CRectL edit = combo_.GetEditRect();
  scroller_ = new CScroller(this, GetImageRect(), ViewOption::kTarget, Bind::kSizeable, CComboBox::ScrollerID(),
                            CScroller::kYBar | CScroller::kAutoHideScrollBars, 0, kScrollbarStyle_Default, CRectL{});
  CBuildContext description;
  sheet_ = new CComboSheet(*this, description, scroller_->GetInteriorRect(CScroller::kInteriorScrollerPane),
                           {edit.Width(), edit.Height()});
  sheet_->Reload();
  scroller_->UpdateBars();
}

// The sheet lies inside the scroller and so goes first. Both pointers are cleared because Place
// and PopupClick test them.
void CComboPopdown::WillDestroy() {
  delete sheet_;
  sheet_ = nullptr;
  delete scroller_;
  scroller_ = nullptr;
  CPopup::WillDestroy();
}

CView* CComboPopdown::GetTrackingView() { return sheet_; }

void CComboPopdown::GetPopupSize(CPointL& size) {
  const CRectL edit = combo_.GetEditRect();
  // With 40 items, a maximum of 32 rows and cells 18 high this gives 576; a desktop 600 high then
  // limits it to 550, and the scroller reaches the rest.
  std::int32_t height = std::min(combo_.CountItems(), combo_.GetMaximumRows()) * edit.Height();
  if (CDesktop* desktop = CDesktop::Get(false)) {
    CRectL bounds;
    desktop->GetBounds(bounds);
    height = std::min(height, bounds.Height() - kDesktopMargin);
  }
  size = {std::max(combo_.GetWidestItem(), combo_.GetImageRect().Width()), height};
}

void CComboPopdown::Place(const CMouseClick& globalClick, const CPointL& anchor) {
  // Taken before anything can change the selection, as this is what Escape and a cancelled drag
  // return to.
  initial_ = combo_.GetSelectedIndex();
  if (sheet_ != nullptr) sheet_->Reload();
  OpenAt(anchor, RoundToNearest, 0, 0);
  if (sheet_ != nullptr) {
    // The window may have been made just now, with the list in it.
    sheet_->Reload();
    if (scroller_ != nullptr) scroller_->UpdateBars();
    sheet_->RevealCell(initial_ - 1, false);
  }
  PopupClick(globalClick);
}

void CComboPopdown::PopupClick(const CMouseClick& click) {
  CComboSheet* sheet = sheet_;
  if (sheet == nullptr) return;
  // The sheet needs to be the target to receive keys; if it cannot become so, no drag starts.
  if (sheet->IsLive() && !sheet->IsTarget() && !sheet->BecomeTarget(false)) return;
  CMouseClick local = click;
  // The click arrives in screen coordinates, while the tracker and SelectAtPoint work in those of
  // the sheet.
  sheet->ScreenToLocal(local.where);
  sheet->FocusPort();
  sheet->ClipToOwnVisible();
  if (!sheet->IsEnabled() || !sheet->IsViewActive()) return;
  StartTracking([sheet, local]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CComboDragTracker>(*sheet, kOpeningClick);
    tracker->SetClick(local);
    sheet->Update();
    return tracker;
  });
}

// Closes the list from the event loop rather than at once, so the key handler or tracker that asks
// for it can return first. The timer stops itself on its first firing. Its id is held in a shared
// pointer because the callback is built before the id is known.
void CComboPopdown::EndRun() {
  os::EventLoop& loop = os::EventLoop::Main();
  auto timer = std::make_shared<os::EventLoop::TimerId>();
  const std::shared_ptr<bool> alive = alive_;
  *timer = loop.StartRepeatingTimer(0.0, [this, alive, timer] {
    os::EventLoop::Main().StopTimer(*timer);
    // The flag is shared with the callback and tested before combo_, which is reached through the
    // popup itself.
    if (*alive) combo_.CloseDropDown();
  });
}

void CComboPopdown::MouseExited() {
  CPopup::MouseExited();
  if (IsOpen()) combo_.SetSelectedIndex(initial_, true);
}

// CComboSheet

CComboSheet::CComboSheet(CComboPopdown& popdown, CBuildContext& description, const CRectL& frame,
                         const CPointL& cellSize)
    : CCellSheet(popdown.GetScroller(), description, frame, ViewOption::kBullseye, kSheetBinding, CComboBox::SheetID(),
                 kCellSheet_OneDimension, CRectL{}, cellSize, CPointL{}, 0),
      popdown_(popdown) {
  // All three start equal, so no change is reported until a gesture moves the selection.
  initial_ = Combo().GetSelectedIndex();
  dragStart_ = initial_;
  current_ = initial_;
}

CComboSheet::~CComboSheet() { Detach(); }

CComboBox& CComboSheet::Combo() const { return popdown_.GetCombo(); }

void CComboSheet::Initialize() {
  CCellSheet::Initialize();
  RevealCell(Combo().GetSelectedIndex() - 1, false);
}

std::int32_t CComboSheet::LoadItems() { return Combo().CountItems(); }

void CComboSheet::DrawCell(CSystemPort& port, std::int32_t index, const CRectL& cellRect, const CRectL&,
                           CRegion& update, CRegion&, CRegion&, bool hot) {
  const CBrush background = *GetDrawTools()->GetBrush(kRowBrush);
  const CRegion cell = Intersection(update, CRegion(cellRect));
  if (!cell.IsEmpty()) {
    if (CComboItem* item = Combo().GetItem(index + 1)) {
      item->Draw(Combo(), port, cellRect, cell, background, this, index + 1 == Combo().GetSelectedIndex(), hot);
    } else {
      port.FillRegion(cell, background);
    }
  }
  // Takes the painted cell out of the update region and clips to the rest, so later drawing does
  // not cover it.
  CRegion::Difference(update, CRegion(cellRect), update);
  port.SetClip(update);
}

// FindSelectableItem leaves the row at the last item looked at even when it fails, so a failure is
// turned into 0 here.
std::int32_t CComboSheet::Selectable(std::int32_t start, bool backwards) const {
  std::int32_t row = start;
  return Combo().FindSelectableItem(row, backwards) ? row : 0;
}

// The image of a scrolled list reaches beyond what the scroller shows, above the list too, where the press lies;
// only the shown part counts as inside.
void CComboSheet::SelectAtPoint(const CPointL& point) {
  if (Contains(GetImageRect(), point) && !IsOutsideBounds(CPointD{double(point.x), double(point.y)})) entered_ = true;
  if (!entered_) return;
  // Over a separator, a disabled item or no cell, the selection falls back to the one at the start
  // of the drag. With 3 selected at the start, moving onto item 5 selects 5, and moving on to a
  // separator at 6 selects 3 again.
  std::int32_t row = dragStart_;
  std::int32_t index = -1;
  if (HitCell(point, index) && Combo().IsItemSelectable(index + 1)) row = index + 1;
  SetCurrent(row, true, false, false);
}

void CComboSheet::SetCurrent(std::int32_t row, bool tracking, bool deferred, bool reveal) {
  if (row == current_) {
    if (reveal && row != 0) RevealCell(row - 1, false);
    return;
  }
  // The old row is kept for redrawing and for the report, and the combo box already holds the new
  // selection when NotifySelection runs.
  const std::int32_t old = current_;
  Combo().SetSelectedIndex(row, true);
  InvalidateCell(old - 1);
  InvalidateCell(row - 1);
  current_ = row;
  if (reveal) RevealCell(row - 1, false);
  Combo().NotifySelection(initial_, old, row, tracking, deferred);
  InvalidateVisible();
}

void CComboSheet::Click(const CMouseClick& click) {
  if (!IsEnabled() || !IsViewActive()) return;
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CComboDragTracker>(*this, kListClick);
    tracker->SetClick(click);
    return tracker;
  });
}

bool CComboSheet::BeginTracking(CViewTracker& tracker) {
  // The two starting points differ: initial_ is the selection from when the list opened and
  // survives several drags, while dragStart_ is the one at this press.
  initial_ = popdown_.GetInitialSelection();
  dragStart_ = Combo().GetSelectedIndex();
  current_ = dragStart_;
  escaped_ = false;
  // Only the opening press forgets an earlier entry; a press in the open list keeps it.
  if (tracker.GetClientValue() == kOpeningClick) entered_ = false;
  SelectAtPoint(Floored(tracker.GetClick().where));
  return true;
}

bool CComboSheet::TrackMouseMoved(CViewTracker& tracker, bool, bool) {
  SelectAtPoint(Floored(tracker.GetCurrent().where));
  return true;
}

bool CComboSheet::TrackKey(CViewTracker&, const CKeyboardMessage& message) {
  if (!message.IsCancel()) return true;
  // Tells EndTracking that the selection is already restored and the close requested, so it does
  // nothing more.
  escaped_ = true;
  SetCurrent(initial_, true, true, true);
  popdown_.EndRun();
  return false;
}

void CComboSheet::EndTracking(CViewTracker& tracker, bool cancelled) {
  if (escaped_) return;
  if (cancelled) {
    SetCurrent(initial_, true, true, true);
    return;
  }
  // The changes so far went out as tracking; this one reports the whole gesture as finished, and
  // is left out if the selection ended where it began.
  if (current_ != initial_) Combo().NotifySelection(initial_, initial_, current_, false, true);
  if (tracker.GetClientValue() == kOpeningClick) {
    // The release is the process's current event; the tracker's own record holds the last move.
    const CProcess* process = GetProcess();
    const CSystemTime released = process != nullptr ? process->GetCurrentEventTime() : CSystemTime::Now();
    Combo().FinishOpeningClick(tracker.GetClick().time, released, initial_);
    // The combo box may keep the list open after the opening click, so the sheet takes up whatever
    // selection it now has.
    if (Combo().IsDropDownOpen()) current_ = Combo().GetSelectedIndex();
  } else if (entered_) {
    popdown_.EndRun();
  }
}

bool CComboSheet::HandleKey(CKeyboardMessage& message) {
  if (!IsVisible() || !IsViewActive() || !IsEnabled() || message.GetWhat() != GetFrameworkNames().keyDown) {
    return CCellSheet::HandleKey(message);
  }
  if (message.IsKey(kKeyReturn) || message.IsKey(kKeyEnter)) {
    // Arrow keys reported their moves as tracking, so Return sends the final report before
    // closing.
    if (current_ != initial_) Combo().NotifySelection(initial_, initial_, current_, false, true);
    popdown_.EndRun();
    return true;
  }
  if (message.IsCancel()) {
    SetCurrent(initial_, true, true, true);
    popdown_.EndRun();
    return true;
  }
  std::int32_t row = 0;
  if (message.IsKey(kKeyUp)) {
    // At the first item, or with nothing selected, the key is used up without effect.
    if (current_ <= 1) return true;
    row = Selectable(current_ - 1, true);
  } else if (message.IsKey(kKeyDown)) {
    if (current_ >= Combo().CountItems()) return true;
    // With 3 selected and a separator at 4, the search starts at 4 and selects 5. With nothing
    // selected it starts at 1.
    row = Selectable(current_ + 1, false);
  } else if (message.IsKey(kKeyHome)) {
    row = Selectable(1, false);
  } else if (message.IsKey(kKeyEnd)) {
    row = Selectable(Combo().CountItems(), true);
  } else {
    if (Combo().HandleKey(message)) return true;
    return CCellSheet::HandleKey(message);
  }
  // When no selectable item lies that way the selection stays, but the key still counts as
  // handled.
  if (row != 0) SetCurrent(row, true, true, true);
  return true;
}

}  // namespace Tarvo
