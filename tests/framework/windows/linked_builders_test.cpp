// The builders that the module links, from the view tree, the windows and the controls, all under class names that
// the module's layouts may name.
#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/layout/class_names.h"
#include "framework/layout/view_builder.h"
#include "framework/views/view_builders.h"
#include "framework/windows/window_builder.h"

namespace Tarvo {
namespace {

TEST(LinkedBuilders, EveryWidgetLayerRegistersKnownClassNamesEachOnce) {
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  LinkControlBuilders();
  ExpectKnownClassNamesEachOnce();
  for (const char* name : {"CView", "CPane", "CContext", "CWindow", "CDialog", "CButton", "CStaticText"}) {
    EXPECT_NE(FindViewBuilder(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Tarvo
