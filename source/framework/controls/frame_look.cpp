/*
 * Adapts the frame look interface to the numbered frames, forwarding each request to the frame
 * graphic code.
 */
#include "framework/controls/frame_look.h"

#include "framework/controls/frame_graphic.h"
#include "framework/views/panes/frame_pane.h"

namespace Tarvo {
namespace {

class ControlsFrameLook : public CFrameLook {
 public:
  CRectL GetBorderWidths(std::int32_t kind) const override { return GetFrameInsets(kind); }
  bool GetFill(std::int32_t kind, CBrush& brush) const override { return GetFramePen(kind, brush); }
  void Draw(CSystemPort& port, const CRectL& outer, std::int32_t kind) const override {
    CFrameGraphic(outer, kind).Draw(port);
  }
};

}  // namespace

void InstallFramePaneLook() {
  // Static because SetFrameLook receives only its address; a local object would be gone when the
  // function returns.
  static const ControlsFrameLook look;
  SetFrameLook(&look);
}

}  // namespace Tarvo
