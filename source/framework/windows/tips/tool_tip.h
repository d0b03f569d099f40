// ToolTip: the one shared tip window, a borderless pale-yellow window that never takes the focus or the mouse, with
// a ToolTipTextField that the current tip fills. It is made when a tip shows and released when it hides, so that
// each showing has a fresh window. Rectangles are global, y down.
#pragma once

#include <memory>
#include <string>

#include "framework/core/geometry/rect.h"
#include "os/screen/font.h"
#include "os/screen/window.h"

namespace Tarvo {

// The text of the tip window: not editable, no bezel or background of its own, black text in the tip font, and a
// light frame around what it draws.
class ToolTipTextField {
 public:
  static constexpr double kWrapWidth = 256;
  static constexpr std::int32_t kHorizontalPadding = 12;
  static constexpr std::int32_t kVerticalPadding = 2;

  ToolTipTextField();
  void SetString(const std::string& utf8) { text_ = utf8; }
  const std::string& GetString() const { return text_; }
  // The window's content size for the text: the wrapped text and the padding.
  CPointL ContentSizeFor(const std::string& utf8) const;
  void Draw(cairo_t* context, const CRectL& bounds) const;

 private:
  os::screen::Font font_;
  std::string text_;
};

class ToolTip {
 public:
  // Placements, as the tips name them.
  static constexpr std::int32_t kPlaceCentred = 1;
  static constexpr std::int32_t kPlaceAbove = 2;
  static constexpr std::int32_t kPlaceBelow = 3;
  static constexpr std::int32_t kPlaceLeft = 4;
  static constexpr std::int32_t kPlaceRight = 5;

  // Shows the text beside the rectangle by the placement, kept on the screen's frame (no clamping for an empty
  // one); makes the shared window on first use.
  static void SetString(const std::string& utf8, const CRectL& rect, std::int32_t placement, const CRectL& screen);
  // The shared window's frame, or an empty rectangle.
  static CRectL TipFrame();
  // Hides and releases the shared window.
  static void Release();
  // Where a tip of that content size goes; what SetString uses.
  static CRectL PlaceFrame(const CPointL& size, const CRectL& rect, std::int32_t placement, const CRectL& screen);

  ToolTip();
  os::screen::Window* GetWindow() const { return window_.get(); }
  void Show(const std::string& utf8, const CRectL& rect, std::int32_t placement, const CRectL& screen);

 private:
  void Paint();

  std::unique_ptr<os::screen::Window> window_;
  ToolTipTextField field_;
};

}  // namespace Tarvo
