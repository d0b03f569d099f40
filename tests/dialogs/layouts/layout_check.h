// Checks of a dialog's layout on the offscreen twin: the layout is read from the module's resource manifest by its
// name ("Twirl.ora") and built into a plain plug-in dialog, and a test then asks whether each id names a view of
// the class that the text gives, whether siblings stay apart, whether every control lies inside its parent and the
// window, whether every label has a text that fits its frame, and what range a control offers. Each check answers
// its faults as readable lines, empty when all is well.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "framework/windows/window_fixture.h"

namespace Tarvo {
class CView;
}

namespace Project {

class PDialog;

namespace layout_check {

// A view's identifier and the class name that builds it.
struct IdClass {
  const char* id;
  const char* className;
};

struct Range {
  double minimum;
  double maximum;
  bool operator==(const Range&) const = default;
};
void PrintTo(const Range& range, std::ostream* out);

// The source folder of the module's resources, and the file names of its layouts by resource name.
std::string ResourceFolder();
std::vector<std::string> LayoutNames();
// A layout's text; empty when the manifest has no layout of that name.
std::string LayoutText(const std::string& name);
// The class names that a layout text uses, each once, in order of first use.
std::vector<std::string> ClassNamesIn(const std::string& text);
// Every builder the module links, registered by name.
void LinkModuleBuilders();

class LoadedLayout {
 public:
  explicit LoadedLayout(const std::string& name);
  // A text given in place of the named layout, for trying the checks themselves.
  struct FromText {
    std::string text;
  };
  explicit LoadedLayout(const FromText& given);
  ~LoadedLayout();
  LoadedLayout(const LoadedLayout&) = delete;
  LoadedLayout& operator=(const LoadedLayout&) = delete;

  // Whether the text was found and built into the dialog.
  bool IsLoaded() const { return loaded_; }
  PDialog& Dialog() const { return *dialog_; }
  // The text's first class name: the window's class.
  const std::string& RootClass() const { return rootClass_; }
  Tarvo::CView* Find(const char* id) const;

  std::vector<std::string> CheckClasses(std::span<const IdClass> table) const;
  // Visible siblings whose frames intersect.
  std::vector<std::string> CheckSiblingsApart() const;
  // Text and number fields that cannot take the keyboard: a view above them, short of the window, is no target.
  std::vector<std::string> CheckFieldsCanTakeTheTarget() const;
  // Static texts and native buttons whose localised title is empty or still a "$$$/" key.
  std::vector<std::string> CheckLabels() const;
  // Visible views that reach outside the window's content or outside their parent; the content of a view that
  // scrolls may lie beyond it.
  std::vector<std::string> CheckInsideTheWindow() const;
  // Labels, buttons and pop-ups whose text, as the window measures it in their font, is wider or taller than the
  // frame leaves it, and number fields too narrow for either end of their range; views that measure nothing (no
  // window yet) are skipped.
  std::vector<std::string> CheckTextsFit() const;
  // A slider's or number field's range; none for another view or a missing id.
  std::optional<Range> ReadRange(const char* id) const;

 private:
  void Load(const std::string& text);

  std::unique_ptr<PDialog> dialog_;
  std::string rootClass_;
  bool loaded_ = false;
};

// The fixture of layout tests: the offscreen desktop with the module's builders linked.
class LayoutTest : public Tarvo::testing::WindowTest {
 protected:
  LayoutTest() { LinkModuleBuilders(); }
};

// The lines joined for a failure message.
std::string Lines(const std::vector<std::string>& lines);

}  // namespace layout_check
}  // namespace Project
