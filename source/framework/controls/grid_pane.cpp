/*
 * Lays out child panes in a grid of equal cells, filled row by row in child order. The metrics
 * come from layout attributes and are read twice: by the builder, to work out a default size, and
 * by the constructor, to place the children. Initialize arranges the children once the base pane
 * is initialized.
 */
#include "framework/controls/grid_pane.h"

#include "framework/controls/sided_attributes.h"
#include "framework/layout/build_context.h"

namespace Tarvo {
namespace {

GridMetrics ReadGridMetrics(const CBuildContext& context) {
  return GridMetrics{ReadSidedAttribute(context, "frame_size", 0), ReadAxisAttribute(context, "cell_count", 1),
                     ReadAxisAttribute(context, "cell_size", 1), ReadAxisAttribute(context, "cell_spacing", 0)};
}

CGridPaneBuilder& GridPaneBuilder() {
  static CGridPaneBuilder builder("CGridPane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (GridPaneBuilder(), true);

}  // namespace

// Spacing lies only between cells. Three by two cells of 18 with spacing 4 and insets of 2 need 2
// + 2 + 54 + 8 = 66 across and 2 + 2 + 36 + 4 = 44 down.
CPointL GridPreferredSize(const GridMetrics& metrics) {
  return {metrics.insets.left + metrics.insets.right + metrics.cells.x * metrics.cellSize.x +
              (metrics.cells.x - 1) * metrics.spacing.x,
          metrics.insets.top + metrics.insets.bottom + metrics.cells.y * metrics.cellSize.y +
              (metrics.cells.y - 1) * metrics.spacing.y};
}

CGridPane::CGridPane(CView* supervisor, CBuildContext& description)
    : CGridPane(supervisor, description, ReadGridMetrics(description)) {}

CGridPane::CGridPane(CView* supervisor, CBuildContext& description, const GridMetrics& metrics)
    : CPane(supervisor, description), metrics_(metrics) {}

CGridPane::~CGridPane() { Detach(); }

void CGridPane::Initialize() {
  CPane::Initialize();
  ArrangeChildren();
}

// The indexes are 0-based and not checked against the cell count, so a row past the last simply
// lies further down.
CRectL CGridPane::GetCellRect(std::int32_t column, std::int32_t row) const {
  const CRectL bounds = GetBounds();
  const std::int32_t left = bounds.left + metrics_.insets.left + (metrics_.cellSize.x + metrics_.spacing.x) * column;
  const std::int32_t top = bounds.top + metrics_.insets.top + (metrics_.cellSize.y + metrics_.spacing.y) * row;
  return {left, top, left + metrics_.cellSize.x, top + metrics_.cellSize.y};
}

void CGridPane::ArrangeChildren() {
  const std::uint32_t count = CountChildren();
  for (std::uint32_t index = 0; index < count; ++index) {
    CPane* child = GetChild(index);
    // Without this test a column count of 0 would divide by zero below. Children of a grid without
    // cells shrink to an empty rectangle at the inset corner.
    if (metrics_.cells.x <= 0 || metrics_.cells.y <= 0) {
      const CRectL bounds = GetBounds();
      const std::int32_t left = bounds.left + metrics_.insets.left;
      const std::int32_t top = bounds.top + metrics_.insets.top;
      child->SetFrame({left, top, left, top});
      continue;
    }
    const auto columns = static_cast<std::uint32_t>(metrics_.cells.x);
    // With three columns, child 4 goes to column 1, row 1. Surplus children continue in further
    // rows below the counted ones.
    child->SetFrame(
        GetCellRect(static_cast<std::int32_t>(index % columns), static_cast<std::int32_t>(index / columns)));
  }
}

// Width and height are filled in separately, so a layout may fix one and leave the other to the
// grid.
void CGridPaneBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const CPointL size = GridPreferredSize(ReadGridMetrics(context));
  if (!CBuildContext::IsGiven(context.width)) context.width = size.x;
  if (!CBuildContext::IsGiven(context.height)) context.height = size.y;
  CPaneBuilder<CGridPane, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CGridPaneBuilderAnchor() { return &GridPaneBuilder(); }

}  // namespace Tarvo
