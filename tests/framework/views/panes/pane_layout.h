// Builds one layout text into a surface root for the pane tests: the root owns what the text makes.
#pragma once

#include <gtest/gtest.h>

#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Tarvo::testing {

template <class TView>
TView* BuildInto(CView& root, const char* text) {
  LinkViewTreeBuilders();
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  CView* top = BuildFromLayoutText(context, text);
  auto* view = dynamic_cast<TView*>(top);
  EXPECT_NE(view, nullptr) << text;
  return view;
}

}  // namespace Tarvo::testing
