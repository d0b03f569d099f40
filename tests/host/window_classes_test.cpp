// The window classes that the plug-in objects give their windows, by window kind.
#include <gtest/gtest.h>

#include <string>

#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo::testing {
namespace {

// Kinds 5 to 7 have class names of their own but share the code of kind 0. Kind 8 lies past the
// named kinds and gets both the name and the code of kind 0.
TEST(WindowClasses, EachKindHasItsNameAndCodeAndOtherKindsTheWindowOnes) {
  struct Case {
    int kind;
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {0, "LVFilter_WindowClass", "FiWi"},   {1, "LVFilter_WindowClass", "FiVw"},
      {2, "LVFilter_ModalClass", "FiCo"},    {3, "LVFilter_FloatingClass", "FiRp"},
      {4, "LVFilter_PopupClass", "FiCb"},    {5, "LVFilter_LayeredClass", "FiWi"},
      {6, "LVFilter_MDIFrameClass", "FiWi"}, {7, "LVFilter_MDIChildClass", "FiWi"},
      {8, "LVFilter_WindowClass", "FiWi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(WindowClassName("LVFilter", c.kind).View()), c.name) << c.kind;
    // The code is the two given letters followed by two chosen by kind, so 'F', 'i' and kind 3
    // give FiRp.
    EXPECT_EQ(WindowClassCode('F', 'i', c.kind), abi::MakeFourCC(c.code[0], c.code[1], c.code[2], c.code[3])) << c.kind;
  }
  EXPECT_EQ(std::string(WindowClassName("OptionalBramblekit", 6).View()), "OptionalBramblekit_MDIFrameClass");
}

}  // namespace
}  // namespace Tarvo::testing
