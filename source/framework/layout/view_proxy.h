// One node of the view tree that reading a layout text produces: the class name, the node scope with the view's
// attributes, and the layout fields that the solver reads from it and fills in. Views themselves are made only
// after the whole tree has been solved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/layout/expression_scope.h"

namespace Tarvo {

// The language's alignments and placements (align_fill ... place_offscreen).
enum LayoutAlignment : std::int32_t {
  kAlign_NotGiven = 0,
  kAlign_Fill = 1,
  kAlign_Centre = 2,
  kAlign_Proportional = 3,
  kAlign_Start = 4,  // left or top
  kAlign_End = 5,    // right or bottom
};

enum LayoutPlacement : std::int32_t {
  kPlace_Column = 0,
  kPlace_Row = 1,
  kPlace_Offscreen = 2,
};

struct CViewProxy {
  std::vector<std::unique_ptr<CViewProxy>> children;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t maxHeight = 0;  // 0 or less: no limit
  std::int32_t inset = 0;
  std::int32_t outset = 0;
  std::int32_t leftOutset = 0;
  std::int32_t topOutset = 0;
  std::int32_t rightOutset = 0;
  std::int32_t bottomOutset = 0;
  std::int32_t labelWidth = 0;
  std::int32_t topInset = 0;
  std::int32_t horizontal = kAlign_NotGiven;
  std::int32_t vertical = kAlign_NotGiven;
  std::int32_t spacing = 0;
  std::string className;
  std::unique_ptr<CExpressionScope> nodeScope;
  std::int32_t marginLeft = 0;
  std::int32_t marginTop = 0;
  std::int32_t marginRight = 0;
  std::int32_t marginBottom = 0;
  std::int32_t leftOffset = 0;
  std::int32_t topOffset = 0;
  std::int32_t childHorizontal = kAlign_NotGiven;
  std::int32_t childVertical = kAlign_NotGiven;
  std::int32_t placement = kPlace_Column;
  bool hasLabel = false;
  bool reverse = false;
  CViewProxy* parent = nullptr;
  std::int32_t inheritedHorizontal = kAlign_NotGiven;
  std::int32_t inheritedVertical = kAlign_NotGiven;
  std::int32_t sumOfWidths = 0;
  std::int32_t sumOfHeights = 0;
};

}  // namespace Tarvo
