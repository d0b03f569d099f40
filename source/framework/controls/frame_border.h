// The border that puts a numbered frame around a pane: the frame lies outside the pane's bounds by the kind's
// insets. The target ring is one of these, of the target-ring kind.
#pragma once

#include <cstdint>

#include "framework/views/border.h"

namespace Tarvo {

class CFrameBorder : public CBorder {
 public:
  explicit CFrameBorder(std::int32_t kind) : kind_(kind) {}

  // The bounds grown by the insets.
  void GetFrameRegion(CRegion& region, const CRectL& bounds) const override;
  void GetContentRegion(CRegion& region, const CRectL& bounds) const override;
  void GetBorderRegion(CRegion& region, const CRectL& bounds) const override;
  // A theme-drawn frame has the pane paint its background into the area first.
  void Draw(const CUpdateArea& area, const CRectL& bounds) override;

  std::int32_t GetKind() const { return kind_; }

 private:
  std::int32_t kind_;
};

// Makes the panes' target rings frame borders of the target-ring kind.
void InstallFrameTargetRing();

}  // namespace Tarvo
