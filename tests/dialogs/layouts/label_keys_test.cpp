// Every word a layout shows is a message key with its English default, so that a translation can reach it; only
// unit signs and blanks ("%", "°", " ") stand as they are.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "dialogs/layouts/layout_check.h"

namespace Project::layout_check {
namespace {

bool HasLetter(const std::string& text) {
  for (const unsigned char c : text) {
    if (std::isalpha(c) != 0) return true;
  }
  return false;
}

TEST(LayoutLabels, EveryWordShownIsAMessageKey) {
  const std::regex shown(R"(\b(text|button_label|label|window_title):\s*'([^']*)')");
  const std::vector<std::string> names = LayoutNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const std::string text = LayoutText(name);
    ASSERT_FALSE(text.empty()) << name;
    for (std::sregex_iterator it(text.begin(), text.end(), shown), end; it != end; ++it) {
      const std::string value = (*it)[2];
      if (!HasLetter(value)) continue;
      EXPECT_TRUE(value.starts_with("$$$/") && value.find('=') != std::string::npos)
          << name << ": " << (*it)[1] << " '" << value << "'";
    }
  }
}

}  // namespace
}  // namespace Project::layout_check
