#include "framework/windows/alerts/alert_text.h"

#include "framework/drawing/system_port.h"
#include "framework/views/update_area.h"
#include "framework/windows/window.h"

namespace Tarvo {

CAlertText::CAlertText(CView* supervisor, const CRectL& frame, std::uint32_t binding, const CString& text,
                       const CFont& font)
    : CPane(supervisor, frame, 0, binding, 0), text_(text), font_(font) {}

CAlertText::~CAlertText() { Detach(); }

std::int32_t CAlertText::GetPreferredHeight() {
  CWindow* window = GetWindow();
  if (window == nullptr || text_.IsEmpty()) return 0;
  CPointL size;
  window->TextSize(size, text_, font_, GetBounds().Width(), kTextWrap);
  return size.y;
}

void CAlertText::Draw(const CUpdateArea& area) {
  DrawSupervisorBehind(area);
  if (CSystemPort* port = area.GetPort()) port->DrawTextBox(text_, GetBounds(), font_, 0, kTextLabelColor | kTextWrap);
}

}  // namespace Tarvo
