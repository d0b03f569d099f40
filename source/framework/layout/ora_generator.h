// The generator of every layout build. While a view header is read it gathers the view's parameters and the
// variables of the enclosing blocks into the node scope, copies the layout values into the build context and lets
// the view's builder specify its default size; after solving it hands each solved frame to the builder that makes
// the view. The attribute readers read from its current view scope, which is set only while one of the two runs.
#pragma once

#include "framework/layout/generator.h"

namespace Tarvo {

class CBuildContext;
class CGlancepathScope;

class COraGenerator final : public CGenerator {
 public:
  explicit COraGenerator(CBuildContext& context);

  void DefineView(const char* className, CExpressionScope* parameterScope, CExpressionScope* nodeScope) override;
  CView* CreateView(const char* className, CExpressionScope* nodeScope, CView* parentView) override;

  // Resets the context's layout values and reads them from the current view scope.
  void ReadLayoutValues();
  // Writes the context's given layout values into the node scope.
  void WriteLayoutValues();

  CBuildContext& GetContext() const { return context_; }
  CGlancepathScope* GetRootScope() const { return rootScope_; }
  void SetRootScope(CGlancepathScope* scope) { rootScope_ = scope; }
  const CExpressionScope* GetCurrentViewScope() const { return currentViewScope_; }
  void SetCurrentViewScope(const CExpressionScope* scope) { currentViewScope_ = scope; }
  bool IsMeasuring() const { return measuring_; }
  bool HasMeasured() const { return measured_; }

 private:
  CBuildContext& context_;
  CGlancepathScope* rootScope_ = nullptr;
  const CExpressionScope* currentViewScope_ = nullptr;
  CExpressionScope* nodeScope_ = nullptr;
  bool measuring_;
  bool measured_ = false;
};

// Copies the variables of the source scope and its parents, up to but not including the stop scope, into the
// destination, outermost first; variables that are neither an integer nor a text are left out.
void CopyScopeVariables(const CExpressionScope& source, CExpressionScope& destination, const CExpressionScope* stop);

}  // namespace Tarvo
