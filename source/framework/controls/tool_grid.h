// A grid of tool buttons in cells of 29 by 25 (scaled for the interface) with no gaps, and a divider line on the
// side that "tool_frame" names. Its measured size counts a one-pixel gap between cells that it does not place.
#pragma once

#include <cstdint>

#include "framework/controls/grid_pane.h"

namespace Tarvo {

enum EToolFrame : std::int32_t {
  kToolFrame_Normal = 0,
  kToolFrame_LDiv = 1,
  kToolFrame_TDiv = 2,
  kToolFrame_RDiv = 3,
  kToolFrame_BDiv = 4,
};

class CToolGrid : public CGridPane {
 public:
  CToolGrid(CView* supervisor, CBuildContext& description);
  ~CToolGrid() override;

  void Draw(const CUpdateArea& area) override;
  bool AllowsIconScaling() const override { return true; }
  std::int32_t GetToolFrame() const { return toolFrame_; }

 private:
  std::int32_t toolFrame_;
};

// The tool cell size, scaled by the interface scale unless the options forbid it.
CPointL ToolCellSize(std::uint32_t viewOptions);
// The frame insets of a "tool_frame" value.
CRectL ToolFrameInsets(std::int32_t toolFrame);

class CToolGridBuilder : public CPaneBuilder<CToolGrid, CGridPaneBuilder> {
 public:
  using CPaneBuilder<CToolGrid, CGridPaneBuilder>::CPaneBuilder;
  void DefineConstants(CBuildContext& context) override;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CToolGridBuilderAnchor();

}  // namespace Tarvo
