#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/harness.h"

namespace Tarvo::os::screen {
namespace {

// Whether the toolkit has registered one of its types, which it does as soon as anything starts it.
bool ToolkitTypeRegistered(const char* name) {
  using TypeFromName = unsigned long (*)(const char*);
  const auto typeFromName = reinterpret_cast<TypeFromName>(dlsym(RTLD_DEFAULT, "g_type_from_name"));
  return typeFromName != nullptr && typeFromName(name) != 0;
}

TEST(ScriptedRun, WithoutADisplayAFilterRunsAndNothingStartsTheToolkit) {
  unsetenv("DISPLAY");
  standin::test::Harness& h = standin::test::Module();
  standin::Document doc = standin::test::Noise(standin::ImageMode::RGB, 8, 64, 64);
  EXPECT_TRUE(h.Filter("Twirl", doc, {"angle=50"}).Ok());
  EXPECT_FALSE(ToolkitTypeRegistered("GdkDisplayManager"));
  EXPECT_FALSE(ToolkitTypeRegistered("GtkWidget"));
}

}  // namespace
}  // namespace Tarvo::os::screen
