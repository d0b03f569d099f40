/*
 * Builds and runs a modal alert whose size depends on its buttons, options and text. The
 * constructor turns a button set number into parallel arrays of titles and identifiers and
 * estimates the content size from them; Run gives the window that size and executes it. DidCreate
 * then creates the child views, widens the window if the button row needs it and fits its height
 * to the wrapped text. A button command stores its identifier in result_ and ends the modal run,
 * after which Run hands back that answer and the check box state.
 */
#include "framework/windows/alerts/message_alert.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/streams/window_state.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/windows/alerts/alert_text.h"
#include "framework/windows/alerts/system_alert.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kBaseWidth = 320;
constexpr std::int32_t kBaseHeight = 153;
constexpr std::int32_t kEditFieldHeight = 32;
constexpr std::int32_t kIconWidth = 75;
constexpr std::int32_t kThirdButtonWidth = 55;
constexpr std::int32_t kFourthButtonWidth = 45;
constexpr std::int32_t kMargin = 20;
constexpr std::int32_t kButtonGap = 16;
constexpr std::int32_t kMinimumButtonWidth = 80;
constexpr std::int32_t kIconSize = 64;
// The icon spans 20 to 84 from the left edge, so text starting at 95 clears it by 11.
constexpr std::int32_t kTextLeftWithIcon = 95;
// Text height the estimated window already has room for; DidCreate resizes by the difference from
// it. With buttons 20 high in the 153 base height, the row starts at 113 and the text runs from 15
// to 105, which is 90.
constexpr std::int32_t kLaidOutHeight = 90;
constexpr CPointL kPlacement{-50, -33};

enum class Title { kOk, kCancel, kYes, kNo, kRetry, kAbort, kIgnore, kSave, kApply, kDontApply, kDontSave, kYesToAll };

CString KeyOf(Title title) {
  // Indexed by Title, so the entries must stay in the order of the enum.
  static const char* const keys[] = {
      "$$$/Tarvo/SystemAlert/OK=OK",
      "$$$/Tarvo/SystemAlert/Cancel=Cancel",
      "$$$/Tarvo/SystemAlert/Yes=Yes",
      "$$$/Tarvo/SystemAlert/No=No",
      "$$$/Tarvo/SystemAlert/Retry=Retry",
      "$$$/Tarvo/SystemAlert/Abort=Abort",
      "$$$/Tarvo/SystemAlert/Ignore=Ignore",
      "$$$/Tarvo/SystemAlert/Save=Save",
      "$$$/Tarvo/SystemAlert/Apply=Apply",
      "$$$/Tarvo/SystemAlert/DontApply=Don^}t Apply",
      "$$$/Tarvo/SystemAlert/DontSave=Don^}t Save",
      "$$$/Tarvo/SystemAlert/YesToAll=Yes to All",
  };
  return CString(keys[static_cast<int>(title)]);
}

struct Button {
  Title title;
  CObjID (*id)();
};

// Position matters: entry n goes into slot n, slot 0 is placed rightmost, and a filled slot 3
// forces a single row. A set may have at most four entries, the size of the arrays it is copied
// into.
std::vector<Button> ButtonsOf(std::int32_t set) {
  switch (set) {
    case 1:
      return {{Title::kOk, AlertOkId}, {Title::kCancel, AlertCancelId}};
    case 2:
      return {{Title::kYes, AlertOkId}, {Title::kNo, AlertOtherId}};
    case 3:
      return {{Title::kYes, AlertOkId}, {Title::kCancel, AlertCancelId}, {Title::kNo, AlertOtherId}};
    case 4:
      return {{Title::kRetry, AlertOkId}, {Title::kCancel, AlertCancelId}};
    case 5:
      return {{Title::kRetry, AlertOkId}, {Title::kAbort, AlertCancelId}, {Title::kIgnore, AlertOtherId}};
    case 6:
      return {{Title::kSave, AlertOkId}, {Title::kCancel, AlertCancelId}, {Title::kDontSave, AlertOtherId}};
    case 7:
      return {{Title::kApply, AlertOkId}, {Title::kDontApply, AlertOtherId}};
    case 8:
      return {{Title::kApply, AlertOkId}, {Title::kCancel, AlertCancelId}, {Title::kDontApply, AlertOtherId}};
    case 9:
      return {{Title::kYes, AlertOkId},
              {Title::kCancel, AlertCancelId},
              {Title::kYesToAll, AlertOther2Id},
              {Title::kNo, AlertOtherId}};
    default:
      return {{Title::kOk, AlertOkId}};
  }
}

CObjID PromptId() {
  static const CObjID id("Tarvo/Alert/Prompt");
  return id;
}
CObjID DontShowAgainId() {
  static const CObjID id("Tarvo/Alert/DNSA");
  return id;
}

CString Localized(const CString& text) {
  CString copy(text);
  copy.Localize();
  return copy;
}

std::uint32_t Features(bool hasEditField) {
  std::uint32_t features = kWin_CanMove | kWin_CanTarget | kWin_ResolutionIndependent;
  if (!hasEditField) features |= kWin_CanBullseye;
  return features;
}

CFont UIFont() { return *GetDrawTools()->GetFontUI(); }
CFont SmallUIFont() { return *GetDrawTools()->GetFontUISmall(); }

}  // namespace

// The size passed to the base is provisional, since Run replaces it with contentSize_ before
// executing.
CMessageAlert::CMessageAlert(CMessenger* supervisor, std::int32_t buttonSet, std::int32_t icon, const CString& message,
                             const CString& detail, const CString& title, CObjID defaultId, bool showCheckBox,
                             bool checked, bool hasEditField, bool buttonsToTheRight)
    : CAlert(nullptr, Features(hasEditField), CWindowState(0, CPointL{icon != kNoIcon ? 400 : 364, 118}, kPlacement),
             CObjID()),
      buttonSet_(buttonSet),
      icon_(icon),
      message_(Localized(message)),
      detail_(Localized(detail)),
      title_(Localized(title)),
      defaultId_(defaultId),
      cancelId_(AlertCancelId()),
      result_(),
      showCheckBox_(showCheckBox),
      checked_(checked),
      hasEditField_(hasEditField),
      buttonsToTheRight_(buttonsToTheRight) {
  if (supervisor != nullptr) SetSupervisor(supervisor);
  // The size estimate reads the button identifiers, so the slots must be filled first.
  FillButtons();
  ComputeContentSize();
}

// Virtual calls made during Dispose still reach this class's overrides here; from a base
// destructor they would not.
CMessageAlert::~CMessageAlert() { Dispose(); }

void CMessageAlert::FillButtons() {
  const std::vector<Button> buttons = ButtonsOf(buttonSet_);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttonTitles_[i] = Localized(KeyOf(buttons[i].title));
    buttonIds_[i] = buttons[i].id();
  }
  if (showCheckBox_) checkBoxTitle_ = Localized(CString("$$$/Tarvo/Alert/DontShowAgain=Don^}t show again"));
}

// Slots the set does not fill keep identifier 0, which is how the number of buttons is read here.
// Set 3 with an icon and no check box gives 320 + 75 + 55 = 450 by 153; adding the check box makes
// it 500, as icon and check box share the one 75.
void CMessageAlert::ComputeContentSize() {
  const bool second = buttonIds_[1] != 0;
  const bool third = buttonIds_[2] != 0;
  contentSize_ = {kBaseWidth, kBaseHeight};
  if (hasEditField_) contentSize_.y += kEditFieldHeight;
  if (icon_ != kNoIcon || showCheckBox_) contentSize_.x += kIconWidth;
  if (third) contentSize_.x += kThirdButtonWidth;
  if (buttonIds_[3] != 0) contentSize_.x += kFourthButtonWidth;
  if (showCheckBox_) contentSize_.x += second && third ? 50 : third ? 40 : second ? 30 : 20;
}

void CMessageAlert::Run(CObjID& result, bool* checked) {
  // Clears the answer of an earlier run, so closing without a button yields 0.
  result_ = CObjID();
  if (checked != nullptr && *checked != checked_) checked_ = *checked;
  // The height correction in DidCreate is relative to this estimate, so the size must be set
  // before the window is executed.
  SetWindowState(CWindowState(0, contentSize_, kPlacement));
  Execute();
  if (checked != nullptr) *checked = checked_;
  result = result_;
}

// The order matters: the width is settled first because the wrapped text height depends on it, the
// views are created next, and only then can they be measured and the height corrected.
void CMessageAlert::DidCreate() {
  const CFont ui = UIFont();
  const CFont small = SmallUIFont();
  CFontMetrics metrics;
  GetFontMetrics(ui, metrics);

  std::array<std::int32_t, kButtonCount> widths{};
  std::int32_t total = 0;
  int count = 0;
  for (int i = 0; i < kButtonCount; ++i) {
    if (buttonIds_[static_cast<std::size_t>(i)] == 0) continue;
    const std::int32_t width =
        std::max(TextWidth(buttonTitles_[static_cast<std::size_t>(i)], ui, 0) + CPushButton::TitlePadding(),
                 kMinimumButtonWidth);
    widths[static_cast<std::size_t>(i)] = width;
    total += width;
    ++count;
  }
  // Gaps lie only between buttons: three buttons add 32, one adds none.
  total += kButtonGap * std::max(count - 1, 0);

  CRectL bounds = GetBounds();
  std::int32_t room = bounds.Width() - 2 * kMargin;
  std::int32_t checkWidth = 0;
  if (showCheckBox_) {
    const std::int32_t titleWidth = TextWidth(checkBoxTitle_, ui, 0);
    checkWidth = titleWidth + CCheckButton::LabelOffset() + 5;
    // The 21 is the 5 of slack in checkWidth plus one button gap of 16 between the check box and
    // the row.
    room -= titleWidth + CCheckButton::LabelOffset() + 21;
  }
  if (room < total) {
    // Half the shortfall goes to each side, rounded up so the row always fits: 25 missing gives 13
    // a side, 24 gives 12.
    const std::int32_t grow = (total + 1 - room) / 2;
    ChangeContentRectBy({-grow, 0, grow, 0});
    bounds = GetBounds();
  }

  const std::int32_t textLeft = bounds.left + (icon_ != kNoIcon ? kTextLeftWithIcon : kMargin);
  const std::int32_t right = bounds.right - kMargin;
  const std::int32_t bottomLine = bounds.bottom - kMargin;
  const std::int32_t buttonTop = bottomLine - CPushButton::HeightForFont(metrics);
  // The edit field needs 32 more pixels between text and buttons, the same amount
  // ComputeContentSize added to the height, so the text area stays equally tall with or without
  // it.
  const std::int32_t messageLimit = hasEditField_ ? buttonTop - 40 : buttonTop - 8;
  const bool hasDetail = detail_.HasText();

  messageView_ = new CAlertText(this, {textLeft, bounds.top + 15, right, hasDetail ? bounds.top + 60 : messageLimit},
                                Bind::kSizeable, message_, ui);
  if (hasDetail) {
    detailView_ = new CAlertText(this, {textLeft, bounds.top + 67, right, messageLimit},
                                 Bind::kXSizeable | Bind::kBottom, detail_, small);
  }
  if (hasEditField_) {
    const std::int32_t top = messageLimit + 10;
    editField_ = new CEditString(this, {textLeft, top, right, top + CEditString::HeightForLines(metrics, 1, 1)},
                                 {1, 1, 1, 1}, 0, Bind::kXSizeable | Bind::kBottom, PromptId(), 0, ui, 0, 0);
    // Puts back what was typed in an earlier run, as editText_ outlives the field.
    editField_->SetText(editText_, true);
  }
  if (showCheckBox_ && checkBoxTitle_.HasText()) {
    checkBox_ = new CCheckButton(
        this,
        {bounds.left + kMargin, bottomLine - CCheckButton::BoxHeight(), bounds.left + kMargin + checkWidth, bottomLine},
        0, Bind::kLeft | Bind::kBottom, DontShowAgainId(), ui, checkBoxTitle_, checked_ ? kOn : kOff, false);
  }
  PlaceButtons(buttonTop, bottomLine, textLeft, right, widths);
  if (title_.HasText()) SetTitle(title_);

  // From here height is the room the text needs, with a few pixels of slack, not the height of the
  // window.
  std::int32_t height = messageView_->GetPreferredHeight() + 6;
  if (hasDetail) height = messageView_->GetPreferredHeight() + detailView_->GetPreferredHeight() + 15;
  if (!hasEditField_) height = std::max(height, 32);
  if (icon_ != kNoIcon) height = std::max(height, kLaidOutHeight);
  // The difference may be negative. Text 34 high without icon, detail or edit field needs 40, so a
  // 153 window shrinks by 50 to 103. The bindings given above decide how each view follows.
  ResizeContentBy(0, height - kLaidOutHeight);
  // The first split between message and detail was fixed, so it is redone from the bottom up: the
  // detail keeps its bottom edge and takes its measured height plus 2, and the message gets
  // everything above it.
  if (hasDetail) {
    CRectL detail = detailView_->GetFrame();
    detail.top = detail.bottom - (detailView_->GetPreferredHeight() + 2);
    detailView_->SetFrame(detail);
    CRectL message = messageView_->GetFrame();
    message.bottom = detail.top;
    messageView_->SetFrame(message);
  }
}

// Right to left from the right margin: the first and second buttons, then the third beside them only when the check
// box is shown, else at the text's left edge; with a fourth button or the flag, all in one row as 1, 3, 4, 2.
void CMessageAlert::PlaceButtons(std::int32_t buttonTop, std::int32_t bottomLine, std::int32_t textLeft,
                                 std::int32_t right, const std::array<std::int32_t, kButtonCount>& widths) {
  const bool oneRow = buttonIds_[3] != 0 || buttonsToTheRight_;
  const std::array<int, kButtonCount> order =
      oneRow ? std::array<int, kButtonCount>{0, 2, 3, 1} : std::array<int, kButtonCount>{0, 1, 2, 3};
  const CFont ui = UIFont();
  std::int32_t edge = right;
  for (const int index : order) {
    const auto i = static_cast<std::size_t>(index);
    // An empty slot uses up neither width nor gap.
    if (buttonIds_[i] == 0) continue;
    // With set 3, buttons 80 wide, a right edge of 430 and an icon, Yes takes 350 to 430, Cancel
    // 254 to 334, and No stands apart at 95 to 175. It leaves edge alone and is bound to the left,
    // so it stays there when the window widens.
    const bool alone = !oneRow && index == 2 && !showCheckBox_;
    CRectL frame{edge - widths[i], buttonTop, edge, bottomLine};
    std::uint32_t binding = Bind::kRight | Bind::kBottom;
    if (alone) {
      frame = {textLeft, buttonTop, textLeft + widths[i], bottomLine};
      binding = Bind::kLeft | Bind::kBottom;
    } else {
      edge = frame.left - kButtonGap;
    }
    // Empty slots were skipped above, so a default identifier of 0 marks no button as default.
    buttons_[i] = new CPushButton(this, frame, 0, binding, buttonIds_[i], ui, buttonTitles_[i],
                                  buttonIds_[i] == defaultId_, buttonIds_[i] == cancelId_);
  }
}

// Each member is already null while its view is being deleted, so a handler called meanwhile, such
// as DoValue, finds no half-destroyed view. Views that were not created are null, and deleting
// them does nothing.
void CMessageAlert::WillDestroy() {
  delete std::exchange(checkBox_, nullptr);
  for (int i = kButtonCount; i-- > 0;) delete std::exchange(buttons_[static_cast<std::size_t>(i)], nullptr);
  delete std::exchange(editField_, nullptr);
  delete std::exchange(detailView_, nullptr);
  delete std::exchange(messageView_, nullptr);
}

bool CMessageAlert::HandleWindowCommand(CCommandMessage& message) {
  const CObjID what(message.GetWhat());
  // Unfilled slots hold 0, so without the first test a command of 0 would match one and close the
  // alert.
  if (what != 0 && std::find(buttonIds_.begin(), buttonIds_.end(), what) != buttonIds_.end()) {
    result_ = what;
    EndModal(true);
    return true;
  }
  return CAlert::HandleWindowCommand(message);
}

bool CMessageAlert::DoValue(CValueMessage& message) {
  // Copies the text out while the field exists, so GetEditText still answers after the window is
  // gone.
  if (message.GetWhat() == PromptId() && editField_ != nullptr) {
    editText_ = editField_->GetText();
    return true;
  }
  if (message.GetWhat() == DontShowAgainId()) {
    // A message with this identifier but another value type falls through to the base handler.
    if (auto* value = dynamic_cast<CValMsg<EButtonValue>*>(&message)) {
      const bool on = value->value == kOn;
      if (on != checked_) checked_ = on;
      return true;
    }
  }
  return CMessenger::DoValue(message);
}

bool CMessageAlert::DoMenu(CMenuMessage& message) {
  if (hasEditField_ && message.GetWhat() == GetFrameworkMenuIDs().edit) {
    message.EnableItem(true);
    return true;
  }
  return CAlert::DoMenu(message);
}

CView* CMessageAlert::FindFirstTabStop() {
  if (editField_ != nullptr) return editField_;
  return CAlert::FindFirstTabStop();
}

CWindowButton* CMessageAlert::GetCancelButton() const {
  if (CWindowButton* own = CAlert::GetCancelButton()) return own;
  // Sets 2 and 7 have no button with the cancel identifier; their second button stands in for it
  // unless it is the default.
  if (buttons_[1] != nullptr && buttonIds_[1] != defaultId_) return buttons_[1];
  return nullptr;
}

void CMessageAlert::Draw(const CUpdateArea& area) {
  CAlert::Draw(area);
  if (icon_ != kNoIcon) DrawIcon(area);
}

// The note, caution and stop marks, drawn in the look's own shapes: a disc, a rounded square and a disc in red, each
// with an exclamation or information mark.
void CMessageAlert::DrawIcon(const CUpdateArea& area) const {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  const CRectL bounds = GetBounds();
  const CRectL box{bounds.left + kMargin, bounds.top + 15, bounds.left + kMargin + kIconSize,
                   bounds.top + 15 + kIconSize};
  const bool dimmed = !(IsEnabled() && IsViewActive());
  // Any icon value other than caution or stop gets the note's colour and, below, the information
  // mark.
  const std::uint32_t colour = icon_ == kCautionIcon ? 0xF2B31Bu : icon_ == kStopIcon ? 0xC8302Au : 0x3A78C8u;
  const std::uint32_t mark = icon_ == kCautionIcon ? 0x1E1E1Eu : 0xFFFFFFu;
  const auto shade = [dimmed](std::uint32_t rgb) {
    if (!dimmed) return rgb;
    std::uint32_t out = 0;
    // Averages each channel with 0xC0, so 0x3A78C8 becomes 0x7D9CC4. The largest result is 0xDF,
    // so no channel spills into the next.
    for (int shift = 0; shift <= 16; shift += 8) out |= ((((rgb >> shift) & 0xFF) + 0xC0) / 2) << shift;
    return out;
  };
  const CBrush face(shade(colour), 0);
  const CBrush ink(shade(mark), 0);
  const CRectL inner{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
  if (icon_ == kCautionIcon) {
    port->FillRoundRect(inner, face, 12, 12);
  } else {
    port->FillOval(inner, face);
  }
  const std::int32_t centre = (box.left + box.right) / 2;
  const bool information = icon_ != kCautionIcon && icon_ != kStopIcon;
  // The two marks are mirror images in the 64 pixel box: the dot spans 14 to 22 and the stem 26 to
  // 50 here, against a stem from 14 to 38 and a dot from 42 to 50 below.
  if (information) {
    port->FillOval({centre - 4, box.top + 14, centre + 4, box.top + 22}, ink);
    port->FillRect({centre - 3, box.top + 26, centre + 3, box.bottom - 14}, ink);
  } else {
    port->FillRect({centre - 3, box.top + 14, centre + 3, box.bottom - 26}, ink);
    port->FillOval({centre - 4, box.bottom - 22, centre + 4, box.bottom - 14}, ink);
  }
}

}  // namespace Tarvo
