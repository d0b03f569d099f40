// The option dialogs without a preview, on a display: the editor runs a filter with its dialog, and once the
// dialog's window is up and has described its views ("getViewInfo"), xdotool works its controls as a user does,
// by the places the description gives: a click on a radio, a check box or a button, a text typed into a field.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/harness.h"

namespace standin::test {

// The shell words that work the dialog, made from its description; $w is its window.
using DialogActions = std::function<std::string(const Descriptor& window)>;

class OptionDialogDisplay : public ::testing::Test {
 protected:
  // Runs the filter with its dialog titled `title`; the actions run once it has described itself. Without a
  // description the dialog gets Escape, and the expectations on the run fail.
  RunResult RunWith(const std::string& filter, const std::string& title, Document& doc,
                    const std::vector<std::string>& keys, const DialogActions& actions);

  std::shared_ptr<Descriptor> description_;
};

// A click in the middle of the view, or near its left end (where a check box's box is).
std::string Click(const Descriptor& window, const char* name);
std::string ClickLeft(const Descriptor& window, const char* name);
// A click into the field, everything in it selected, and the text typed.
std::string TypeInto(const Descriptor& window, const char* name, const std::string& text);

// Noise with an alpha plane and a selection that ramps across the image.
Document PhotoWithSelectionAndAlpha(int depth, int32_t width, int32_t height, uint32_t seed = 1);
void ExpectSamePlanes(const Document& a, const Document& b);
bool SamePlanes(const Document& a, const Document& b);
// The recorded descriptor as the runner's replay line, without the key given.
std::string ReplayLine(const RunResult& run, const char* without = nullptr);

}  // namespace standin::test
