// The scope of a layout text and of each children block: an expression scope that knows the build's generator.
// The root scope of a text can carry the built-in constants (true, false, the align_ and place_ names).
#pragma once

#include <memory>

#include "framework/layout/expression_scope.h"

namespace Tarvo {

class CGenerator;

class CGlancepathScope : public CExpressionScope {
 public:
  // Without a generator the scope takes its parent's, which must then be a CGlancepathScope with one
  // ("Warning! (viewParentScope)", "Warning! (fGenerator)").
  CGlancepathScope(CExpressionScope* parent, CGenerator* generator);

  static std::unique_ptr<CGlancepathScope> MakeRoot(CGenerator* generator, bool withBuiltIns);

  CGenerator* GetGenerator() const { return generator_; }

 private:
  CGenerator* generator_;
};

}  // namespace Tarvo
