// Every word a layout shows is a message key with its English default, so that a translation can reach it; only
// unit signs and blanks ("%", "°", " ") stand as they are.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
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

// Each "NAME: 'VALUE'" of the attributes that show words, with NAME standing as a word of its own. (No std::regex:
// the sanitizer build's warnings reject it.)
std::vector<std::pair<std::string, std::string>> ShownTexts(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const char* name : {"text", "button_label", "label", "window_title"}) {
    const std::string opening = std::string(name) + ": '";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
      const bool wordStart =
          at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
      const std::size_t begin = at + opening.size();
      const std::size_t end = text.find('\'', begin);
      if (wordStart && end != std::string::npos) shown.emplace_back(name, text.substr(begin, end - begin));
    }
  }
  return shown;
}

TEST(LayoutLabels, EveryWordShownIsAMessageKey) {
  const std::vector<std::string> names = LayoutNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const std::string text = LayoutText(name);
    ASSERT_FALSE(text.empty()) << name;
    for (const auto& [attribute, value] : ShownTexts(text)) {
      if (!HasLetter(value)) continue;
      EXPECT_TRUE(value.starts_with("$$$/") && value.find('=') != std::string::npos)
          << name << ": " << attribute << " '" << value << "'";
    }
  }
}

}  // namespace
}  // namespace Project::layout_check
