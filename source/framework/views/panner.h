// CPanner: drags the content of a scrolling view with the mouse. Dragging right moves the content right, which
// lowers the scroll position; with both axes on, Shift keeps one axis (Option the horizontal, Command the
// vertical, else the larger movement, a tie going to the vertical one). Steps are fractional: the view scrolls by
// what its scrolling keeps of each step, and the next step starts from the fractional position.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CPanner : public CCoalescedTracker {
 public:
  // Panner options.
  static constexpr std::uint32_t kPanHorizontally = 0x1;
  static constexpr std::uint32_t kPanVertically = 0x2;
  static constexpr std::uint32_t kPanKeys = 0x4;
  static constexpr std::uint32_t kPanClicks = 0x8;
  static constexpr std::uint32_t kPanIdle = 0x10;

  CPanner(CView& view, std::uint32_t options);

  bool Track(const CMouseEvent& event) override;
  void TrackEvents(const CMouseClick& click) override;
  // Asked after each step; false ends the panning.
  virtual bool ContinuePanning() { return true; }

  const CPointD& GetStartPosition() const { return start_; }
  const CPointD& GetPreviousPosition() const { return previous_; }

 private:
  CPointD Constrained(CPointD delta, const CKeyboardMod& modifiers) const;

  CFlags<std::uint32_t> axes_;
  CPointL portOrigin_;
  CPointD start_;
  CPointD previous_;
  CPointD new_;
};

}  // namespace Tarvo
