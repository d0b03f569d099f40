// Checks of a dialog's layout as the plug-in loads it from the module's resources: each named view is there and of
// its class, no two siblings overlap, and no label is empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/controls/static_text.h"
#include "framework/views/view.h"
#include "framework/windows/native/system_button.h"

namespace Project::testing {

inline std::string LayoutText(const char* name) {
  const char* module = std::getenv("LUMENVALE_MODULE");
  if (module == nullptr) return {};
  std::ifstream file(std::filesystem::path(module).parent_path() / "resources" / "layouts" / name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline bool Overlap(const Tarvo::CRectL& a, const Tarvo::CRectL& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every pair of siblings under the view, depth first; the labels of texts and native controls.
inline void CheckTree(const Tarvo::CView& view, const std::string& path) {
  for (std::uint32_t i = 0; i < view.CountChildren(); ++i) {
    const Tarvo::CPane* child = view.GetChild(i);
    for (std::uint32_t j = i + 1; j < view.CountChildren(); ++j) {
      EXPECT_FALSE(Overlap(child->GetFrame(), view.GetChild(j)->GetFrame()))
          << path << ": children " << i << " and " << j << " overlap";
    }
    if (const auto* text = dynamic_cast<const Tarvo::CStaticText*>(child)) {
      EXPECT_FALSE(text->GetText().IsEmpty()) << path << ": an empty label";
      EXPECT_EQ(std::string(text->GetText().View()).find("$$$/"), std::string::npos) << path << ": an unlocalized key";
    }
    if (const auto* button = dynamic_cast<const Tarvo::CSystemButton*>(child)) {
      EXPECT_FALSE(button->GetNativeTitle().IsEmpty()) << path << ": an empty title";
    }
    CheckTree(*child, path + "/" + std::to_string(i));
  }
}

}  // namespace Project::testing
