/*
 * Sizes and draws a grid of equal tool cells that can have a divider along one side. The builder
 * computes an unset size from "cell_count", "tool_frame" and the cell size, and the constructor
 * turns the same three into the grid's metrics. Both must stay in agreement, or the cells no
 * longer fill the pane. Draw then paints the frame for the chosen side and lets what lies behind
 * show inside it.
 */
#include "framework/controls/tool_grid.h"

#include <algorithm>
#include <cmath>

#include "framework/controls/frame_graphic.h"
#include "framework/controls/sided_attributes.h"
#include "framework/core/process/process.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr CPointL kToolCell{29, 25};

// The extra width and height of each "tool_frame" side, beyond one pixel for each cell.
CPointL MeasureExtra(std::int32_t toolFrame) {
  switch (toolFrame) {
    case kToolFrame_LDiv:
      return {3, 1};
    case kToolFrame_TDiv:
      return {1, 3};
    case kToolFrame_RDiv:
      return {2, 1};
    case kToolFrame_BDiv:
      return {1, 2};
    default:
      return {-1, -1};
  }
}

// The range test relies on the four divider values being consecutive.
bool HasDivider(std::int32_t toolFrame) { return toolFrame >= kToolFrame_LDiv && toolFrame <= kToolFrame_BDiv; }

// The whole option word, so that "no_scale_ui_for_font" counts as it does for the pane itself.
std::uint32_t ToolGridOptions(const CBuildContext& context) { return ReadViewOptions(context, 0, 0, 0); }

GridMetrics ToolGridMetrics(const CBuildContext& context, std::int32_t toolFrame) {
  return GridMetrics{ToolFrameInsets(toolFrame), ReadAxisAttribute(context, "cell_count", 1),
                     ToolCellSize(ToolGridOptions(context)), CPointL{0, 0}};
}

CToolGridBuilder& ToolGridBuilder() {
  static CToolGridBuilder builder("CToolGrid");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ToolGridBuilder(), true);

}  // namespace

CPointL ToolCellSize(std::uint32_t viewOptions) {
  // The scaled size is worked out once, at the first call, and kept; a later change of the
  // interface scale does not reach it. A scale of 1.5 gives 43.5 and 37.5, rounded to 44 by 38. A
  // negative scale counts as 0, and without a process the scale is 1.
  static const CPointL scaled = [] {
    const double scale = std::max(0.0, GetProcess() != nullptr ? GetProcess()->GetInterfaceScale() : 1.0);
    return CPointL{static_cast<std::int32_t>(std::lround(kToolCell.x * scale)),
                   static_cast<std::int32_t>(std::lround(kToolCell.y * scale))};
  }();
  return (viewOptions & ViewOption::kNoScaleUIForFont) != 0 ? kToolCell : scaled;
}

CRectL ToolFrameInsets(std::int32_t toolFrame) {
  switch (toolFrame) {
    case kToolFrame_LDiv:
      return {4, 1, 0, 1};
    case kToolFrame_TDiv:
      return {1, 4, 1, 0};
    case kToolFrame_RDiv:
      return {0, 1, 3, 1};
    case kToolFrame_BDiv:
      return {1, 0, 1, 3};
    default:
      return {};
  }
}

// The attribute is read twice because the base class needs its metrics before toolFrame_ is
// initialised.
CToolGrid::CToolGrid(CView* supervisor, CBuildContext& description)
    : CGridPane(supervisor, description,
                ToolGridMetrics(description, ReadIntAttribute(description, "tool_frame", kToolFrame_Normal))),
      toolFrame_(ReadIntAttribute(description, "tool_frame", kToolFrame_Normal)) {}

CToolGrid::~CToolGrid() { Detach(); }

void CToolGrid::Draw(const CUpdateArea& area) {
  // The sum steps through the divider kinds along with toolFrame_, 1 giving kDividerLeft, so both
  // enumerations must list the sides in the same order.
  const std::int32_t kind = HasDivider(toolFrame_) ? kDividerLeft - 1 + toolFrame_ : kFrameEmpty;
  CFrameGraphic frame(GetBounds(), kind);
  if (area.GetPort() != nullptr) frame.Draw(*area.GetPort());
  CRegion inside;
  CRegion::Intersect(area.Region(), CRegion(frame.GetInteriorRect()), inside);
  // Only the part of the update region inside the frame is filled from behind, so the divider just
  // drawn is not painted over.
  if (!inside.IsEmpty()) DrawBehind(CUpdateArea(area, inside));
}

void CToolGridBuilder::DefineConstants(CBuildContext& context) {
  DefineLayoutEnum(context, "kToolFrame_Normal", kToolFrame_Normal);
  DefineLayoutEnum(context, "kToolFrame_LDiv", kToolFrame_LDiv);
  DefineLayoutEnum(context, "kToolFrame_TDiv", kToolFrame_TDiv);
  DefineLayoutEnum(context, "kToolFrame_RDiv", kToolFrame_RDiv);
  DefineLayoutEnum(context, "kToolFrame_BDiv", kToolFrame_BDiv);
}

void CToolGridBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const std::int32_t toolFrame = ReadIntAttribute(context, "tool_frame", kToolFrame_Normal);
  const CPointL cells = ReadAxisAttribute(context, "cell_count", 1);
  const CPointL cell = ToolCellSize(ToolGridOptions(context));
  const CPointL extra = MeasureExtra(toolFrame);
  // Three cells in a row with a left divider, at the unscaled 29 by 25, give 3 * 30 + 3 = 93 by 26
  // + 1 = 27. Without a divider it is 89 by 25. Width and height are filled in separately, so a
  // layout can give just one.
  if (!CBuildContext::IsGiven(context.width)) context.width = cells.x * (cell.x + 1) + extra.x;
  if (!CBuildContext::IsGiven(context.height)) context.height = cells.y * (cell.y + 1) + extra.y;
  CGridPaneBuilder::MeasureSpec(parent, context);
}

CViewBuilderBase* CToolGridBuilderAnchor() { return &ToolGridBuilder(); }

}  // namespace Tarvo
