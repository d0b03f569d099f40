/*
 * Creates layout scopes that carry a generator, taken from the parent when none is passed, and
 * root scopes that may start with a table of named integers. The base gets no pool, so each scope
 * keeps names and texts in its own.
 */
#include "framework/layout/glancepath_scope.h"

#include "framework/layout/layout_error.h"
#include "framework/layout/view_proxy.h"

namespace Tarvo {

namespace {

struct BuiltIn {
  const char* name;
  std::int32_t value;
};

// Horizontal and vertical names share values: align_left and align_top are both kAlign_Start.
constexpr BuiltIn kBuiltIns[] = {
    {"true", 1},
    {"false", 0},
    {"align_fill", kAlign_Fill},
    {"align_left", kAlign_Start},
    {"align_right", kAlign_End},
    {"align_center", kAlign_Centre},
    {"align_proportional", kAlign_Proportional},
    {"align_top", kAlign_Start},
    {"align_bottom", kAlign_End},
    {"frame_none", 0},
    {"frame_bevel", 1},
    {"frame_rectangle", 2},
    {"place_column", kPlace_Column},
    {"place_row", kPlace_Row},
    {"place_offscreen", kPlace_Offscreen},
};

// A null generator is accepted only without a parent, so a root may have none, but a child that
// relies on such a root is refused.
CGenerator* GeneratorOf(CExpressionScope* parent, CGenerator* generator) {
  if (generator != nullptr || parent == nullptr) return generator;
  auto* parentScope = dynamic_cast<CGlancepathScope*>(parent);
  if (parentScope == nullptr) ThrowLayoutError("viewParentScope");
  if (parentScope->GetGenerator() == nullptr) ThrowLayoutError("fGenerator");
  return parentScope->GetGenerator();
}

}  // namespace

CGlancepathScope::CGlancepathScope(CExpressionScope* parent, CGenerator* generator)
    : CExpressionScope(parent, nullptr), generator_(GeneratorOf(parent, generator)) {}

std::unique_ptr<CGlancepathScope> CGlancepathScope::MakeRoot(CGenerator* generator, bool withBuiltIns) {
  auto root = std::make_unique<CGlancepathScope>(nullptr, generator);
  if (withBuiltIns) {
    for (const BuiltIn& builtIn : kBuiltIns) root->DefineInt(builtIn.name, builtIn.value);
  }
  return root;
}

}  // namespace Tarvo
