// A pane that lays its children out in equal cells, row by row inside its frame insets; the tool grid is one of
// tool buttons with a divider on one side. A grid with no columns or rows puts every child at the inset origin
// with no size.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

struct GridMetrics {
  CRectL insets;     // left, top, right, bottom
  CPointL cells;     // columns, rows
  CPointL cellSize;  // width, height
  CPointL spacing;   // x, y
};

class CGridPane : public CPane {
 public:
  // "frame_size", "cell_count", "cell_size" and "cell_spacing", each with sides or axes.
  CGridPane(CView* supervisor, CBuildContext& description);
  CGridPane(CView* supervisor, CBuildContext& description, const GridMetrics& metrics);
  ~CGridPane() override;

  // The children take their cells once the tree is built.
  void Initialize() override;
  void ArrangeChildren();
  CRectL GetCellRect(std::int32_t column, std::int32_t row) const;
  const GridMetrics& GetMetrics() const { return metrics_; }

 private:
  GridMetrics metrics_;
};

// The grid's width and height from its metrics: insets, cells and the gaps between them.
CPointL GridPreferredSize(const GridMetrics& metrics);

class CGridPaneBuilder : public CPaneBuilder<CGridPane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CGridPane, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CGridPaneBuilderAnchor();

}  // namespace Tarvo
