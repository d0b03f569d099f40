#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "display_support.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::WaitFor;

void* Load(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }

// The same probe that the scripted run's test uses to show that the toolkit never started.
bool ToolkitTypeRegistered(const char* name) {
  using TypeFromName = unsigned long (*)(const char*);
  const auto typeFromName = reinterpret_cast<TypeFromName>(dlsym(RTLD_DEFAULT, "g_type_from_name"));
  return typeFromName != nullptr && typeFromName(name) != 0;
}

// The module, once loaded, stays mapped after it is closed, so that the toolkit's callbacks into it stay valid;
// loading and closing it twice around a window that opens and closes survives the address sanitizer.
TEST(ModuleLifetime, LoadingOpeningAWindowAndUnloadingTwiceSurvives) {
  const char* const path = std::getenv("LUMENVALE_MODULE");
  ASSERT_NE(path, nullptr) << "LUMENVALE_MODULE names the built module";
  void* module = Load(path);
  ASSERT_NE(module, nullptr) << dlerror();
  {
    Screen& screen = Get();
    ASSERT_TRUE(screen.HasDisplay());
    EXPECT_TRUE(ToolkitTypeRegistered("GdkDisplayManager"));
    auto window = screen.MakeWindow(WindowOptions{}, nullptr);
    window->SetContentRect(Rect{50, 50, 120, 80});
    window->Show();
    ASSERT_TRUE(WaitFor([&] { return window->IsVisible(); }));
    window->Hide();
  }
  EXPECT_EQ(dlclose(module), 0);
  EXPECT_NE(dlopen(path, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module was unmapped";
  module = Load(path);
  ASSERT_NE(module, nullptr) << dlerror();
  EXPECT_EQ(dlclose(module), 0);
  EXPECT_EQ(dlclose(module), 0) << "the NOLOAD reference";
  Shutdown();
}

}  // namespace
}  // namespace Tarvo::os::screen
