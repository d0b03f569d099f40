#include "framework/controls/number_field/number_field.h"

#include "framework/core/geometry/region.h"
#include "framework/drawing/system_port.h"
#include "framework/views/update_area.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kColourBits = 0xFFFFFF;
// The editor's own inset of its text from the left of its frame.
constexpr std::int32_t kTextInset = 2;
constexpr std::int32_t kCentred = 2;

// Only a native editor on a real display draws the field's text; the offscreen twin keeps it in memory, and a
// field drawn before its window has a platform window has no editor yet.
bool EditorShowsText(const CEditNumber& field) {
  const os::screen::Screen* screen = os::screen::Started();
  return field.GetEditorView() != nullptr && screen != nullptr && screen->HasDisplay();
}

}  // namespace

// Where no editor draws the text, the field writes its value itself, where the editor would, so that a picture of
// a dialog drawn offscreen shows its numbers.
void CEditNumber::Draw(const CUpdateArea& area) {
  CEditString::Draw(area);
  CSystemPort* port = area.GetPort();
  if (port == nullptr || EditorShowsText(*this)) return;
  const CRectL bounds = GetBounds();
  const CRectL& space = GetWhiteSpace();
  const CRectL field{bounds.left + space.left + kTextInset, bounds.top + space.top, bounds.right - space.right,
                     bounds.bottom - space.bottom};
  if (field.IsEmpty()) return;
  std::uint32_t text = 0;
  std::uint32_t background = 0;
  std::uint32_t selection = 0;
  GetColors(text, background, selection);
  CFont font = GetTextFont();
  font.SetColour(text & kColourBits);
  CRegion clip;
  CRegion::Intersect(area.Region(), CRegion(field), clip);
  port->SetClip(clip);
  port->DrawTextInRect(GetText(), field, font, GetAlignment(), kCentred, 0);
}

}  // namespace Tarvo
