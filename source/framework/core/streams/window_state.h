// The saved placement of one window: how it was last shown and how a window never shown is to be placed. The
// plug-ins' preferences file keeps it as one chunk, written and read here in the stream's own byte order.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CStream;

enum WindowStateKind : std::int32_t {
  kWinState_Default = 0,
  kWinState_Normal = 1,
  kWinState_Minimized = 2,
  kWinState_Maximized = 3,
  kWinState_FullScreen = 4,
};

class CWindowState {
 public:
  static constexpr std::uint32_t kVersion = 2;
  static constexpr std::uint32_t kPayloadLength = 60;

  // State 0, monitor 0, no rectangles, size (-100, -100), position (0, 0), slop (2, 2).
  CWindowState() = default;
  CWindowState(std::int32_t state, const CRectL& rect);
  CWindowState(std::int32_t monitor, const CPointL& size, const CPointL& position);

  void GetLastRect(CRectL& out) const { out = last; }
  void GetUserRect(CRectL& out) const { out = user; }
  CRectL GetUserRect() const { return user; }
  void SetRects(std::int32_t state, const CRectL& last, const CRectL& user);
  // Fills in a width or height that is still 0.
  void SetDefaultSize(const CPointL& size);

  // Version 2 records are read; any other version's bytes are skipped and the record is left as it was.
  void Read(CStream& stream);
  void Write(CStream& stream) const;

  std::int32_t state = kWinState_Default;
  std::int32_t monitor = 0;
  CRectL last;
  CRectL user;
  CPointL size{-100, -100};
  CPointL position{0, 0};
  CPointS slop{2, 2};
};

}  // namespace Tarvo
