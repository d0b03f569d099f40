// The tabbed frame's drawing: its border, the strip of tabs and the background of the page area. Everything is
// placed from the tab layout and only clipped by the update region, so that a partial redraw paints what a full
// one does.
#include <cmath>

#include "framework/controls/tabs/tabbed_frame.h"
#include "framework/controls/tabs/tabbed_pane.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

// Passed twice to DrawTextInRect, so a title is centred across its rectangle as well as down it.
constexpr std::int32_t kCentred = 2;
// The text-tab flyout's shape reaches this far left of the flyout button, and the current tab's line stops there.
constexpr std::int32_t kFlyoutShapeExtra = 19;
// 18 for the button and 19 for the shape's reach make 37, so in a frame ending at x = 300 the line
// of a current tab with a menu stops at 263.
constexpr std::int32_t kFlyoutShapeWidth = CTabbedFrame::kFlyoutWidth + kFlyoutShapeExtra;
// A text tab's title is cut this much short of the tab, clear of its right edge.
constexpr std::int32_t kTitleInset = 2;
constexpr RGBColor kLiveLine = 0x505050;
constexpr RGBColor kDimLine = 0x808080;
constexpr RGBColor kLiveCaption = 0x202020;
constexpr RGBColor kDimCaption = 0x808080;

// The brush is returned as a copy, so a caller can pass it on or use it as a temporary.
CBrush LookBrush(int index) { return *GetDrawTools(true)->GetBrush(index); }

// The mask keeps the low 24 bits, so anything in the colour's top byte is dropped before the brush
// is made.
CBrush LookColourBrush(std::uint32_t colour) { return CBrush(colour & 0xFFFFFF, kCopyTransfer); }

// The picture's own size centred in the rectangle, rounded half away from zero.
CRectL Centred(const CRectL& rect, const CPicture& picture) {
  // A 13-pixel picture in an 18-pixel rectangle leaves 5 over, and 2.5 rounds to 3 pixels on the
  // left. A picture of 21 gives -1.5, which rounds to -2, so it sticks out on both sides instead
  // of shrinking.
  const std::int32_t left =
      rect.left + static_cast<std::int32_t>(std::lround((rect.Width() - picture.GetWidth()) / 2.0));
  const std::int32_t top =
      rect.top + static_cast<std::int32_t>(std::lround((rect.Height() - picture.GetHeight()) / 2.0));
  return {left, top, left + picture.GetWidth(), top + picture.GetHeight()};
}

}  // namespace

void CTabbedFrame::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  // The drawing steps take the region only; they draw into this port while the draw lasts.
  drawingPort_ = port;
  // The port is cleared on every way out, an exception included. A drawing step called outside
  // Draw then finds null and returns without painting.
  struct ClearOnExit {
    CSystemPort*& port;
    ~ClearOnExit() { port = nullptr; }
  } clear{drawingPort_};
  // This must come before any painting, because the steps below read the tab rectangles that the
  // layout stored in the pages. Without force it costs little while the frame rectangle stays the
  // same.
  LayoutTabs(false);
  // The qualified call is needed: this class's own GetImageRect answers the page area, which would
  // leave the strip and the border out.
  const CRectL image = CSwitchPane::GetImageRect();
  const CRectL frame = GetFrameRect();
  port->SetClip(area.Region());
  const CBrush border = LookColourBrush(*GetDrawTools(true)->GetColor19());
  // The top and bottom bands take the full width and the side bands only the rows between them, so
  // no corner is painted twice.
  port->FillRect({image.left, image.top, image.right, frame.top}, border);
  port->FillRect({image.left, frame.bottom, image.right, image.bottom}, border);
  port->FillRect({image.left, frame.top, frame.left, frame.bottom}, border);
  port->FillRect({frame.right, frame.top, image.right, frame.bottom}, border);
  const CRegion strip = Intersection(area.Region(), CRegion(StripRect()));
  if (!strip.IsEmpty()) {
    port->SetClip(strip);
    DrawTabStrip(strip);
  }
  CRegion rest;
  // The strip is taken out of the page area, so the background drawn after it cannot cover the
  // tabs.
  CRegion::Difference(Intersection(area.Region(), CRegion(frame)), CRegion(StripRect()), rest);
  if (!rest.IsEmpty()) {
    port->SetClip(rest);
    DrawContentBackground(rest);
  }
}

void CTabbedFrame::DrawContentBackground(const CRegion& region) {
  CSystemPort* port = drawingPort_;
  if (port == nullptr) return;
  const CTabbedPane* current = GetCurrentTab();
  if (current != nullptr && current->IsShownInStrip()) {
    port->FillRegion(region, GetBrush(nullptr));
  } else {
    // With tabs but no shown current page the area gets brush 22. With no shown tab at all it gets
    // 26, the brush that also fills an empty text strip.
    port->FillRegion(region, LookBrush(CountShownTabs() > 0 ? 22 : 26));
  }
}

void CTabbedFrame::DrawTabStrip(const CRegion& region) {
  CSystemPort* port = drawingPort_;
  if (port == nullptr) return;
  if (IsIconBar()) {
    DrawIconBarStrip(*port, region);
  } else {
    DrawTextStrip(*port, region);
  }
}

// The tabs behind the current one first, so that the current tab lies on top.
void CTabbedFrame::DrawTabs(const CRegion& region) {
  const std::int32_t count = CountTabs();
  const std::int32_t current = GetCurrentTabIndex();
  CTabbedPane* currentPage = GetTab(current);
  // Pages left out of the strip are skipped, since they are still cases and are counted by
  // CountTabs.
  auto drawBehind = [&](std::int32_t index) {
    CTabbedPane* page = GetTab(index);
    if (page != nullptr && page->IsShownInStrip()) DrawTab(*page, region, false, false);
  };
  if (currentPage == nullptr || !currentPage->IsShownInStrip()) {
    // With no current tab on top, drawing from last to first leaves each tab above its right
    // neighbour where they overlap.
    for (std::int32_t index = count; index >= 1; --index) drawBehind(index);
    return;
  }
  // With five tabs and the third current, the order is 5, 4, 1, 2 and then 3, so on either side
  // the tab nearer to the current one covers the farther one.
  for (std::int32_t index = count; index > current; --index) drawBehind(index);
  for (std::int32_t index = 1; index < current; ++index) drawBehind(index);
  // The pressed tab is painted a second time, over the neighbours that overlapped it, but still
  // below the current tab.
  if (pressedTab_ != nullptr && pressedTab_ != currentPage && pressedTab_->IsShownInStrip()) {
    DrawTab(*pressedTab_, region, false, false);
  }
  DrawTab(*currentPage, region, true, currentPage->GetPageMenu() != nullptr);
}

void CTabbedFrame::DrawTab(CTabbedPane& page, const CRegion& region, bool current, bool hasMenu) {
  CSystemPort* port = drawingPort_;
  if (port == nullptr) return;
  // The clip is set for each tab, so that none depends on what the drawing before it left in the
  // port.
  port->SetClip(region);
  if (IsIconBar()) {
    DrawIconTab(*port, page, current);
  } else {
    DrawTextTab(*port, page, current, hasMenu);
  }
}

void CTabbedFrame::DrawTextStrip(CSystemPort& port, const CRegion& region) {
  const CRectL frame = GetFrameRect();
  const CRectL strip = StripRect();
  // The whole strip is filled first; the tabs then cover their own parts, and the rest of the row
  // keeps this brush.
  port.FillRect(strip, LookBrush(26));
  DrawTabs(region);
  port.SetClip(region);
  const CTabbedPane* current = GetCurrentTab();
  const bool currentShown = current != nullptr && current->IsShownInStrip();
  if (currentShown && current->GetPageMenu() != nullptr) {
    CDrawTools& tools = *GetDrawTools(true);
    const CRectL flyout = GetFlyoutRect();
    // The shape lies 3 pixels lower than the button that is hit-tested and starts 19 pixels left
    // of it. It is drawn after the tabs and so lies over them.
    const CRectL shape{flyout.left - kFlyoutShapeExtra, flyout.top + 3, flyout.right, flyout.bottom + 3};
    port.FillThroughPicture(tools.GetImageTb2FlyoutShapeFill()->GetNormalPicture(), shape, LookBrush(21), false);
    port.DrawPicture(tools.GetImageTb2FlyoutShape()->GetNormalPicture(), shape);
    const CPicture option = tools.GetImageTb2OptionFlyout()->GetPictureForState(
        IsEnabled(), IsViewActive(), (flyoutState_ & kFlyoutPressed) != 0, (flyoutState_ & kFlyoutRollover) != 0);
    // Measured from the button, the picture starts 3 pixels right of flyout.left and 5 below
    // flyout.top.
    port.DrawPicture(option, CRectL{shape.left + 22, shape.top + 2, shape.left + 22 + option.GetWidth(),
                                    shape.top + 2 + option.GetHeight()});
  }
  // A shown current tab paints the strip's last row itself. Without one the row is filled here,
  // after the tabs, so it also covers their bottom pixels.
  if (!currentShown) port.FillRect({frame.left, strip.bottom - 1, frame.right, strip.bottom}, LookBrush(26));
}

void CTabbedFrame::DrawTextTab(CSystemPort& port, CTabbedPane& page, bool current, bool hasMenu) {
  const CRectL frame = GetFrameRect();
  const CRectL rect = page.GetTabRect();
  const CFont& font = current ? currentTabFont_ : otherTabFont_;
  CString title;
  page.GetTitle(title);
  port.TruncateText(title, font, rect.Width() - kTitleInset, kTruncateEnd, 0);
  const CBrush edge = LookColourBrush(*GetDrawTools(true)->GetColor19());
  const CRectL rightEdge{rect.right - 1, rect.top, rect.right, rect.bottom};
  // Only a tab that is neither pressed nor current gets the strip's brush; the other two share the
  // face of the page area.
  if (&page != pressedTab_ && !current) {
    port.FillRect(rect, LookBrush(26));
    port.FillRect(rightEdge, edge);
    port.SetBrush(LookBrush(28), true);
  } else {
    const CBrush face = GetBrush(nullptr);
    port.FillRect(rect, face);
    if (current) {
      // The current tab continues the strip's last row to both sides. This paints over the bottom
      // of the tabs drawn earlier, so it relies on DrawTabs drawing the current tab last.
      const std::int32_t lastRow = StripRect().bottom - 1;
      port.FillRect({frame.left, lastRow, rect.left, lastRow + 1}, face);
      const std::int32_t end = hasMenu ? frame.right - kFlyoutShapeWidth : frame.right;
      port.FillRect({rect.right, lastRow, end, lastRow + 1}, HasOwnBrush() ? face : LookBrush(26));
    }
    // The edge follows the fill in both branches, because the fill covers the full tab including
    // its last column.
    port.FillRect(rightEdge, edge);
    port.SetBrush(LookBrush(27), true);
  }
  port.DrawTextInRect(title, rect, font, kCentred, kCentred, kTextBrushColor);
}

void CTabbedFrame::DrawIconBarStrip(CSystemPort& port, const CRegion& region) {
  CDrawTools& tools = *GetDrawTools(true);
  const CRectL frame = GetFrameRect();
  const CRectL strip = StripRect();
  // One flag for enabled and active chooses the fills, the line and the caption colour, so the
  // whole bar dims together.
  const bool live = IsLiveFrame();
  const CRectL tabRows{frame.left, frame.top, frame.right, frame.top + kIconBarTabBottom};
  const CRectL captionRows{frame.left, frame.top + kIconBarTabBottom, frame.right, strip.bottom};
  // The bar's shading is translucent: it lies over what is behind the frame.
  DrawBehind(CUpdateArea(&port, region));
  // DrawBehind was given the same port, so the clip is set again before the shading.
  port.SetClip(region);
  port.DrawPicture(live ? *tools.GetImageIconTabFillTop() : *tools.GetImageIconTabFillTopFront(), tabRows);
  port.DrawPicture(live ? *tools.GetImageIconTabFillBottom() : *tools.GetImageIconTabFillTopFront(), captionRows);
  const CBrush line(live ? kLiveLine : kDimLine, kCopyTransfer);
  // This line takes row 24 of the frame, the last of the tab rows. It is drawn before the tabs, so
  // the current tab's backdrop can cover it.
  port.FillRect({frame.left, frame.top + kIconBarTabBottom - 1, frame.right, frame.top + kIconBarTabBottom}, line);
  port.FillRect({frame.left, strip.bottom - 1, frame.right, strip.bottom}, line);
  DrawTabs(region);
  port.SetClip(region);
  CTabbedPane* current = GetCurrentTab();
  if (current == nullptr) return;
  const bool hasMenu = current->GetPageMenu() != nullptr;
  const CRectL flyout = GetFlyoutRect();
  if (hasMenu) {
    const CPicture arrow = tools.GetImageIconTabFlyout()->GetPictureForState(
        IsEnabled(), IsViewActive(), (flyoutState_ & kFlyoutPressed) != 0, (flyoutState_ & kFlyoutRollover) != 0);
    port.DrawPicture(arrow, Centred(flyout, arrow));
  }
  CString title;
  current->GetTitle(title);
  // The title may reach to the flyout button, or to the frame's edge without a menu, less 4
  // pixels: for a frame from 0 to 200 with the button at 180 that is 176 or 196.
  port.TruncateText(title, currentTabFont_, (hasMenu ? flyout.left : frame.right) - frame.left - 4, kTruncateEnd, 0);
  // The caption ends one row early, clear of the line along the strip's bottom.
  const CRectL caption{frame.left, frame.top + kIconBarTabBottom, frame.right, strip.bottom - 1};
  port.SetPen(CPen(live ? kLiveCaption : kDimCaption, 1, 1, kCopyTransfer), true);
  port.DrawTextInRect(title, caption, currentTabFont_, kCentred, kCentred, kTextPenColor);
}

void CTabbedFrame::DrawIconTab(CSystemPort& port, CTabbedPane& page, bool current) {
  CDrawTools& tools = *GetDrawTools(true);
  const CRectL rect = page.GetTabRect();
  // The backdrop is 2 pixels wider than the tab on each side and 1 higher, while the box stops 2
  // pixels short of the tab's bottom. The backdrop therefore shows around the box.
  const CRectL outer{rect.left - 2, rect.top - 1, rect.right + 2, rect.bottom};
  const CRectL box{rect.left, rect.top, rect.right, rect.bottom - 2};
  const bool enabled = IsEnabled();
  const bool active = IsViewActive();
  const bool pressed = &page == pressedTab_;
  CPictureSet& boxSet = *tools.GetImageIconTabBox();
  if (!pressed && !current) {
    port.DrawPicture(boxSet.GetPictureForState(enabled, active, false, false), box);
  } else {
    if (current) {
      // With a brush of its own the frame shows the same brush behind the current tab as in the
      // page area; otherwise the bar's front picture serves.
      if (HasOwnBrush()) {
        port.FillRect(outer, GetBrush(nullptr));
      } else {
        port.DrawPicture(*tools.GetImageIconTabFillTopFront(), outer);
      }
    }
    // The current tab's box uses the pressed picture even when no button is down. A pressed tab
    // that is not current gets the same box but no backdrop.
    port.DrawPicture(boxSet.GetPictureForState(enabled, active, true, false), box);
  }
  const CPictureSet& icon = page.GetIcon();
  // A page without an icon, such as one made by the program, has width 0 and shows just its box.
  if (icon.GetWidth() > 0) {
    const CPicture picture =
        icon.GetPictureForState(enabled, active, pressed, hotTab_ != 0 && GetTab(hotTab_) == &page);
    port.DrawPicture(picture, Centred(box, picture));
  }
}

}  // namespace Tarvo
