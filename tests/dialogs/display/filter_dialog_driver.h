// Works a filter's dialog as a user would, on a display: the editor runs the filter with its dialog, the dialog
// describes its views through "getViewInfo" once it has drawn, and the shell words made from that description are
// given to xdotool. Coordinates are the views' global bounds, which are relative to the window's content.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/suites.h"
#include "support/harness.h"

namespace standin::test::dialog_driver {

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

inline std::string Text(const Descriptor& d, FourCC key) {
  const Value* value = d.Find(key);
  const auto* text = value ? std::get_if<StringValue>(&value->v) : nullptr;
  return text ? std::string(text->text.begin(), text->text.end()) : std::string();
}

inline std::string Name(const Descriptor& view) { return Text(view, MakeFourCC("Nm  ")); }

inline const ListValue* SubViews(const Descriptor& view) {
  const Value* sub = view.Find(StringKey("subViews"));
  return sub ? std::get_if<ListValue>(&sub->v) : nullptr;
}

// The first view of the tree with that name, depth first.
inline const Descriptor* FindView(const Descriptor& view, const std::string& name) {
  if (Name(view) == name) return &view;
  const ListValue* list = SubViews(view);
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindView(*object->descriptor, name)) return found;
  return nullptr;
}

// A view found inside another one, for the parts of an edit slider.
inline const Descriptor* FindPart(const Descriptor& window, const std::string& outer, const std::string& part) {
  const Descriptor* view = FindView(window, outer);
  return view ? FindView(*view, part) : nullptr;
}

inline int32_t Edge(const Descriptor& view, const char (&edge)[5]) {
  const Value* bounds = view.Find(StringKey("globalBounds"));
  const auto* object = bounds ? std::get_if<ObjectValue>(&bounds->v) : nullptr;
  const Value* value = object ? object->descriptor->Find(MakeFourCC(edge)) : nullptr;
  const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
  return number ? *number : -1;
}

inline std::string At(int32_t x, int32_t y) {
  return " mousemove --window $w " + std::to_string(x) + " " + std::to_string(y) + " ";
}

inline std::string Centre(const Descriptor& view) {
  return At((Edge(view, "Left") + Edge(view, "Rght")) / 2, (Edge(view, "Top ") + Edge(view, "Btom")) / 2);
}

// A missing view makes the words fail, so that the expectations after them fail too.
inline std::string Missing(const std::string& name) { return "echo 'no view " + name + "' >&2; false; "; }

inline std::string Click(const Descriptor& window, const std::string& name) {
  const Descriptor* view = FindView(window, name);
  return view ? "xdotool" + Centre(*view) + "click 1; " : Missing(name);
}

// Opens a pop-up and chooses its n-th selectable item with the keyboard once the menu shows: the menu opens
// below the pop-up with no item highlighted, so the first Down highlights the first item. The menu is open when
// the screen below the pop-up has changed.
inline std::string ChoosePopupItem(const Descriptor& window, const std::string& popup, int item) {
  const Descriptor* view = FindView(window, popup);
  if (!view) return Missing(popup);
  const int32_t left = Edge(*view, "Left"), bottom = Edge(*view, "Btom");
  const int32_t width = Edge(*view, "Rght") - left;
  std::string keys;
  for (int i = 0; i < item; ++i) keys += " Down";
  const std::string below = "import -window root -crop " + std::to_string(width) + "x40+$((X + " +
                            std::to_string(left) + "))+$((Y + " + std::to_string(bottom + 2) + ")) png:- | md5sum";
  return "eval $(xdotool getwindowgeometry --shell $w); before=$(" + below + "); xdotool" + Centre(*view) +
         "click 1; for i in $(seq 200); do [ \"$(" + below + ")\" != \"$before\" ] && break; done; " +
         "xdotool key --delay 60" + keys + " Return; ";
}

// Drags the slider's thumb from its place for a value to near the right end.
inline std::string DragSlider(const Descriptor& window, const std::string& slider, double value, double minimum,
                              double maximum) {
  const Descriptor* track = FindPart(window, slider, "tarvo/editSlider/slider");
  if (!track) return Missing(slider);
  const int32_t left = Edge(*track, "Left"), right = Edge(*track, "Rght");
  const int32_t y = (Edge(*track, "Top ") + Edge(*track, "Btom")) / 2;
  const auto thumb = int32_t(left + (right - left) * (value - minimum) / (maximum - minimum));
  return "xdotool" + At(thumb, y) + "mousedown 1" + At(thumb + 8, y) + At(right - 20, y) + "mouseup 1; ";
}

// Zooms in with the panel, pans the preview by dragging it, and zooms out again.
inline std::string ZoomAndPan(const Descriptor& window) {
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  if (!pane) return Missing("Project/Dialog/PreviewPane");
  const int32_t x = (Edge(*pane, "Left") + Edge(*pane, "Rght")) / 2,
                y = (Edge(*pane, "Top ") + Edge(*pane, "Btom")) / 2;
  return Click(window, "Tarvo/ZoomPanel/IncButton") + "xdotool" + At(x, y) + "mousedown 1" + At(x - 10, y - 10) +
         At(x - 40, y - 30) + "mouseup 1; " + Click(window, "Tarvo/ZoomPanel/DecButton") +
         Click(window, "Tarvo/ZoomPanel/DecButton");
}

inline std::string ClickOK(const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); }

// A folder of its own for the preferences, so that a window state of another run plays no part.
class FilterDialogTest : public ::testing::Test {
 protected:
  using Actions = std::function<std::string(const Descriptor& window)>;

  static void SetUpTestSuite() {
    prefs_ = std::filesystem::temp_directory_path() / ("lumenvale-dialog-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(prefs_); }

  void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display"; }

  // Runs the filter with its dialog, and the actions once the dialog has drawn and described itself. The title is
  // the dialog window's name.
  RunResult RunWith(const std::string& filter, const std::string& title, Document& doc,
                    const std::vector<std::string>& keys, const Actions& actions) {
    Host& host = Module().Editor();
    std::atomic<bool> described{false};
    description_.reset();
    host.onDisplay = [&](const abi::PixelMap&, const abi::Rect32&) {
      if (described) return;
      std::lock_guard<std::mutex> lock(mutex_);
      description_ = AskViewInfo(host.openWindow.viewInfo);
      described = description_ != nullptr;
    };
    std::thread user([&] {
      // Bounded: without a description the dialog gets Escape, and the expectations fail.
      for (int i = 0; i < 2000 && !described; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::string script;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        script = description_ ? actions(*description_) : std::string("xdotool key Escape");
      }
      Shell("w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
            "' | head -1); xdotool windowactivate --sync $w; " + script);
    });
    RunOptions options;
    options.playMode = PlayMode::Dialog;
    options.sendParameters = true;
    const RunResult run = Module().Filter(filter, doc, keys, options);
    user.join();
    host.onDisplay = nullptr;
    return run;
  }

  const Descriptor* Description() const { return description_.get(); }

 private:
  std::mutex mutex_;
  std::shared_ptr<Descriptor> description_;
  static inline std::filesystem::path prefs_;
};

// A photograph-like picture with an alpha plane and a graded selection.
inline Document Photo(int depth, int32_t width = 200, int32_t height = 150) {
  Document doc = Noise(ImageMode::RGB, depth, width, height, 1, 3);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t((i % size_t(doc.width)) * 255 / size_t(doc.width - 1));
  doc.selection = mask;
  return doc;
}

inline std::optional<int32_t> RecordedInteger(const RunResult& run, const char (&key)[5]) {
  const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
  return value ? AsInteger(*value) : std::nullopt;
}

inline std::optional<double> RecordedFloat(const RunResult& run, const char (&key)[5]) {
  const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
  return value ? AsFloat(*value) : std::nullopt;
}

inline std::string RecordedEnum(const RunResult& run, const char (&key)[5]) {
  const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
  const auto* e = value ? std::get_if<Enumerated>(&value->v) : nullptr;
  return e ? FourCCText(e->value) : std::string();
}

// The replay of what the dialog recorded, without a dialog, equals the image that the dialog's OK gave.
inline void ExpectReplayEquals(const std::string& filter, const Document& original, const Document& confirmed,
                               const RunResult& run) {
  ASSERT_TRUE(run.recorded) << "nothing was recorded";
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay(filter, replayed, run.recorded).Ok());
  for (int p = 0; p < confirmed.PlaneCount(); ++p)
    EXPECT_EQ(confirmed.planes[p], replayed.planes[p]) << filter << " plane " << p;
}

inline void ExpectUnchanged(const Document& doc, const Document& original) {
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], original.planes[p]) << "plane " << p;
}

}  // namespace standin::test::dialog_driver
