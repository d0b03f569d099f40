// Every text and number field of every layout can take the keyboard: no pane between it and the window refuses the
// target, or typed keys would go nowhere while the caret shows.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/layouts/layout_check.h"

namespace Project::layout_check {
namespace {

class LayoutFields : public LayoutTest {};

TEST_F(LayoutFields, EveryFieldOfEveryLayoutCanTakeTheKeyboard) {
  const std::vector<std::string> names = LayoutNames();
  ASSERT_GE(names.size(), 30u);
  for (const std::string& name : names) {
    const LoadedLayout layout(name);
    ASSERT_TRUE(layout.IsLoaded()) << name;
    EXPECT_EQ(Lines(layout.CheckFieldsCanTakeTheTarget()), "") << name;
  }
}

}  // namespace
}  // namespace Project::layout_check
