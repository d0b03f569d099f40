/*
 * Measures and paints one wrapped block of text. Both steps use the same string, font, width and
 * wrap mode, and these must stay alike for a measured height to fit the painted text.
 */
#include "framework/windows/alerts/alert_text.h"

#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/windows/window.h"

namespace Tarvo {

CAlertText::CAlertText(CView* supervisor, const CRectL& frame, std::uint32_t binding, const CString& text,
                       const CFont& font)
    : CPane(supervisor, frame, 0, binding, 0), text_(text), font_(font) {}

CAlertText::~CAlertText() { Detach(); }

std::int32_t CAlertText::GetPreferredHeight() {
  CWindow* window = GetWindow();
  // Measuring goes through the window, so a pane outside one reports 0, as does empty text.
  if (window == nullptr || text_.IsEmpty()) return 0;
  CPointL size;
  window->TextSize(size, text_, font_, GetBounds().Width(), kTextWrap);
  return size.y;
}

// In the theme's text colour, dimmed in an inactive window.
void CAlertText::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CDrawTools& tools = *GetDrawTools();
  // The colour goes on a copy, leaving the font used for measuring unchanged.
  CFont font = font_;
  const std::uint32_t colour = IsViewActive() ? *tools.GetColor08() : *tools.GetColor10();
  font.SetColour(colour & 0xFFFFFF);
  port->SetClip(area.Region());
  port->DrawTextBox(text_, GetBounds(), font, 0, kTextWrap);
}

}  // namespace Tarvo
