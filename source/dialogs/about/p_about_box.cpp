/*
 * Shows one picture with three static texts over it in a 400 by 350 modal window. RunAboutBox
 * keeps the box on the stack while Execute runs it. DidCreate makes the texts and WillDestroy
 * deletes them, so the two belong together as a pair. The mouse and keyboard handlers close the
 * box through EndModal(true), and RunAboutBox passes no result on.
 */
#include "dialogs/about/p_about_box.h"

#include "framework/controls/static_text.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "host/bases/p_filter.h"

namespace Project {

namespace {

using Tarvo::CRectL;
using Tarvo::CString;

constexpr std::int32_t kWindowState = 0;
constexpr Tarvo::CPointL kCentredOneThirdDown{-50, -33};
constexpr std::uint32_t kBindTopXSizeable = 33;
constexpr std::uint32_t kBindSizeable = 3;
constexpr std::uint32_t kBindFixedTopRight = 96;
constexpr std::int32_t kSideMargin = 13;
// The texts stand on the picture's plain light part whatever the interface's brightness, so they take a dark pen
// of their own rather than the theme's label colour.
constexpr Tarvo::RGBColor kTextColour = 0x262626;

Tarvo::CWindowState AboutState() {
  return Tarvo::CWindowState(kWindowState, Tarvo::CPointL{PAboutBox::kWidth, PAboutBox::kHeight}, kCentredOneThirdDown);
}

// The caller owns the returned text. The font is dereferenced here, so it must not be null.
Tarvo::CStaticText* MakeText(Tarvo::CView* window, const CRectL& frame, std::uint32_t binding, const CString& text,
                             Tarvo::CFont* font, std::int32_t alignX, std::int32_t alignY, bool wrap) {
  return new Tarvo::CStaticText(window, frame, 0, binding, 0, text, *font, alignX, alignY, wrap, false);
}

}  // namespace

PAboutBox::PAboutBox(Tarvo::CExecutable* owner)
    : Tarvo::CDialog(owner, Tarvo::kWin_CanTabStop, AboutState(), 0), picture_(CString("About.png")) {
  // 0x262626 is 38 of 255 in red, green and blue. The pen is set for both values of the flag, so
  // the text colour does not depend on it.
  const Tarvo::CPen pen(kTextColour, 1, 1, Tarvo::kCopyTransfer);
  SetViewPen(pen, true);
  SetViewPen(pen, false);
}

// Dispose is called while the object is still a PAboutBox, so virtual calls made from it reach
// this class's overrides and picture_ still exists.
PAboutBox::~PAboutBox() { Dispose(); }

// The strings are handed on as the filter gives them, and DidCreate localizes them. Empty ones are
// appended too, so the vector grows by three or not at all.
void PAboutBox::GetAboutLines(std::vector<CString>& lines) {
  PFilter* filter = CurrentPFilter();
  if (filter == nullptr) return;
  CString first, second, third;
  filter->GetAboutLines(first, second, third);
  lines.push_back(first);
  lines.push_back(second);
  lines.push_back(third);
}

void PAboutBox::DidCreate() {
  const CRectL bounds = GetBounds();
  CString title("$$$/TarvoFilter/About/Title=Orsel^R Tarvo Filter");
  title.Localize();
  std::vector<CString> lines;
  GetAboutLines(lines);
  CString joined;
  // Nothing is put between the lines, so a break at a fixed place has to come from the strings
  // themselves. Without a filter the joined text stays empty.
  for (CString& line : lines) joined.Append(line.Localize());
  CString version("$$$/OrselPlugin/VersionString/Version=Version 1.0");
  version.Localize();

  Tarvo::CDrawTools* tools = Tarvo::GetDrawTools();
  // The title and the lines are placed from the bottom edge, the version from the top. With bounds
  // of {0, 0, 400, 350} the title gets {13, 220, 387, 240}, the lines {13, 250, 387, 342} and the
  // version {100, 190, 387, 210}.
  title_ = MakeText(
      this, {bounds.left + kSideMargin, bounds.bottom - 130, bounds.right - kSideMargin, bounds.bottom - 110},
      kBindTopXSizeable, title, tools->GetFontUILargeStyle1(), Tarvo::kAlign_Center, Tarvo::kAlign_Center, false);
  lines_ =
      MakeText(this, {bounds.left + kSideMargin, bounds.bottom - 100, bounds.right - kSideMargin, bounds.bottom - 8},
               kBindSizeable, joined, tools->GetFontUISmall(), Tarvo::kAlign_Center, Tarvo::kAlign_Top, true);
  version_ =
      MakeText(this, {bounds.right - 300, bounds.top + 190, bounds.right - kSideMargin, bounds.top + 210},
               kBindFixedTopRight, version, tools->GetFontUISmall(), Tarvo::kAlign_Right, Tarvo::kAlign_Top, false);
}

void PAboutBox::WillDestroy() {
  // Each pointer is cleared after its delete, so the getters return null afterwards and a second
  // call deletes nothing.
  delete version_;
  version_ = nullptr;
  delete lines_;
  lines_ = nullptr;
  delete title_;
  title_ = nullptr;
}

void PAboutBox::Draw(const Tarvo::CUpdateArea& area) {
  if (Tarvo::CSystemPort* port = area.GetPort()) port->DrawPicture(picture_, GetImageRect());
}

std::int32_t PAboutBox::HandleMouseDown(const Tarvo::os::NativeEvent& event) {
  // The press itself ends the modal run; the base still handles the event and supplies the return
  // value.
  EndModal(true);
  return Tarvo::CDialog::HandleMouseDown(event);
}

void PAboutBox::Click(const Tarvo::CMouseClick&) { EndModal(true); }

bool PAboutBox::DoKeyboard(Tarvo::CKeyboardMessage& message) {
  if (IsVisible() && IsViewActive() && IsEnabled() && (message.IsEnter() || message.IsCancel())) {
    EndModal(true);
    return true;
  }
  return Tarvo::CDialog::DoKeyboard(message);
}

void RunAboutBox(Tarvo::CExecutable* owner) {
  PAboutBox box(owner);
  box.Execute();
}

}  // namespace Project
