#include "framework/windows/pane_services.h"

#include "framework/views/panes/scroller.h"
#include "framework/views/panes/zoom_pane.h"
#include "framework/windows/native/scroll_bar.h"
#include "framework/windows/native/system_button.h"
#include "framework/windows/native/system_control.h"

namespace Tarvo {
namespace {

// The drawn bars of the other styles belong to the lists; a scroller of such a style has no bars until they exist.
class NativeScrollerParts : public CScrollerPartsMaker {
 public:
  CPane* MakeBar(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id, bool vertical,
                 std::int32_t style) const override {
    if (style != kScrollbarStyle_Default) return nullptr;
    return new CScrollBar(&scroller, frame, 0, binding, id,
                          vertical ? kControlOrient_Vertical : kControlOrient_Horizontal, 0, 0, 0, 0);
  }
  CPane* MakeSizeBox(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id,
                     bool filler) const override {
    return new CSizeBox(&scroller, frame, 0, binding, id, true, filler);
  }
};

bool IsSystemButton(const CMessenger* messenger) { return dynamic_cast<const CSystemButton*>(messenger) != nullptr; }

}  // namespace

void InstallPaneServices() {
  static const NativeScrollerParts parts;
  SetScrollerPartsMaker(&parts);
  SetSystemButtonTest(&IsSystemButton);
}

}  // namespace Tarvo
