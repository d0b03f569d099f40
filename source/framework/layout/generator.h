// The generator of a layout build and the solver's three passes over the view tree: sizes from the leaves up,
// positions from the root down, and a build pass that hands each solved frame to the generator, which makes the
// view. Positions are relative to the parent's view; integer divisions truncate toward zero.
#pragma once

#include "framework/layout/name_pool.h"
#include "framework/layout/view_proxy.h"

namespace Tarvo {

class CExpressionScope;
class CView;

class CGenerator {
 public:
  CGenerator() = default;
  CGenerator(const CGenerator&) = delete;
  CGenerator& operator=(const CGenerator&) = delete;
  virtual ~CGenerator() = default;

  // Called for each view header while the text is read, after the node scope has its layout names.
  virtual void DefineView(const char* className, CExpressionScope* parameterScope, CExpressionScope* nodeScope) = 0;
  // Called for each proxy by the build pass, parents first; the view made, or null.
  virtual CView* CreateView(const char* className, CExpressionScope* nodeScope, CView* parentView) = 0;

  // Fills the proxy's layout fields from its node scope; gSpace is looked up from the parameter scope upwards.
  static void ReadNodeAttributes(CViewProxy& proxy, const CExpressionScope& nodeScope,
                                 const CExpressionScope* parameterScope);

  // When set, the text's build answers it in place of the root proxy's view.
  CView* resultView = nullptr;
  // Shared by the node scopes of the text being built.
  CNamePool pool;
};

void RunSizePass(CViewProxy& proxy);
void RunPositionPass(CViewProxy& proxy);
CView* RunBuildPass(CViewProxy& proxy, CGenerator& generator, CView* parentView);

}  // namespace Tarvo
