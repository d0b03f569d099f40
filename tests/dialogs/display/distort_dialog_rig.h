// What the display tests of the distortion and cell dialogs share: a filter run with its dialog in play mode, the
// dialog's views as it describes itself through "getViewInfo", and the xdotool words that work its controls as a
// user would (typing into a field, dragging a slider, choosing from a pop-up's menu, zooming, panning, OK).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/suites.h"
#include "support/harness.h"

namespace standin::test::rig {

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

inline const Value* Key(const Descriptor& d, const char* name) { return d.Find(StringKey(name)); }

inline std::string Text(const Descriptor& d, FourCC key) {
  const Value* value = d.Find(key);
  const auto* text = value ? std::get_if<StringValue>(&value->v) : nullptr;
  return text ? std::string(text->text.begin(), text->text.end()) : std::string();
}

// The first view of the tree with that name, depth first.
inline const Descriptor* FindView(const Descriptor& view, const std::string& name) {
  if (Text(view, MakeFourCC("Nm  ")) == name) return &view;
  const Value* sub = Key(view, "subViews");
  const auto* list = sub ? std::get_if<ListValue>(&sub->v) : nullptr;
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindView(*object->descriptor, name)) return found;
  return nullptr;
}

inline int32_t Edge(const Descriptor& view, const char (&edge)[5]) {
  const Value* bounds = Key(view, "globalBounds");
  const auto* object = bounds ? std::get_if<ObjectValue>(&bounds->v) : nullptr;
  const Value* value = object ? object->descriptor->Find(MakeFourCC(edge)) : nullptr;
  const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
  return number ? *number : -1;
}

// The words of one step; a missing view makes the step press Escape, so the run is cancelled and the test fails.
using Step = std::function<std::string(const Descriptor& window)>;

inline std::string At(int32_t x, int32_t y) {
  return " mousemove --window $w " + std::to_string(x) + " " + std::to_string(y);
}

inline std::string Centre(const Descriptor& view) {
  return At((Edge(view, "Left") + Edge(view, "Rght")) / 2, (Edge(view, "Top ") + Edge(view, "Btom")) / 2);
}

// The md5 of a view's face on the screen, for waiting on a change; needs wx and wy (see WindowOrigin).
inline std::string Face(const Descriptor& view) {
  const int32_t left = Edge(view, "Left"), top = Edge(view, "Top ");
  return "import -window root -crop " + std::to_string(Edge(view, "Rght") - left) + "x" +
         std::to_string(Edge(view, "Btom") - top) + "+$((wx+" + std::to_string(left) + "))+$((wy+" +
         std::to_string(top) + ")) png:- | md5sum";
}

// Where the window's content lies on the screen, as wx and wy.
inline std::string WindowOrigin() {
  return "eval $(xdotool getwindowgeometry --shell $w | sed 's/^X=/wx=/; s/^Y=/wy=/'); ";
}

// Runs the words, then waits until the face of the view looks different.
inline std::string AndWaitForChange(const Descriptor& view, const std::string& words) {
  return WindowOrigin() + "before=$(" + Face(view) + "); " + words + "for i in $(seq 200); do [ \"$(" + Face(view) +
         ")\" != \"$before\" ] && break; done; ";
}

// Clicks into the edit slider's field and waits for it to show the focus, selects its text and types the value;
// Tab commits it at once.
inline Step Type(const std::string& slider, const std::string& value, bool tab) {
  return [=](const Descriptor& window) -> std::string {
    const Descriptor* pane = FindView(window, slider);
    const Descriptor* field = pane ? FindView(*pane, "tarvo/editSlider/edit") : nullptr;
    if (field == nullptr) return "xdotool key Escape; ";
    return AndWaitForChange(*field, "xdotool" + Centre(*field) + " click 1; ") +
           "xdotool key ctrl+a; xdotool type --delay 30 -- '" + value + "'; " + (tab ? "xdotool key Tab; " : "");
  };
}

// Drags the edit slider's thumb from one fraction of its track to another.
inline Step Drag(const std::string& slider, double from, double to) {
  return [=](const Descriptor& window) -> std::string {
    const Descriptor* pane = FindView(window, slider);
    const Descriptor* bar = pane ? FindView(*pane, "tarvo/editSlider/slider") : nullptr;
    if (bar == nullptr) return "xdotool key Escape; ";
    const int32_t left = Edge(*bar, "Left") + 4, right = Edge(*bar, "Rght") - 4;
    const int32_t y = (Edge(*bar, "Top ") + Edge(*bar, "Btom")) / 2;
    const auto x = [&](double f) { return left + static_cast<int32_t>((right - left) * f); };
    return "xdotool" + At(x(from), y) + " mousedown 1" + At(x(from) + 3, y) + At(x(to), y) + " mouseup 1; ";
  };
}

// Opens the pop-up's menu, waits until it covers the place below the pop-up, and picks the item (from 1) with the
// arrow keys.
inline Step Choose(const std::string& popup, int item) {
  return [=](const Descriptor& window) -> std::string {
    const Descriptor* view = FindView(window, popup);
    if (view == nullptr) return "xdotool key Escape; ";
    const int32_t left = Edge(*view, "Left"), bottom = Edge(*view, "Btom");
    const int32_t width = Edge(*view, "Rght") - left;
    const std::string below = "import -window root -crop " + std::to_string(width) + "x40+$((wx+" +
                              std::to_string(left) + "))+$((wy+" + std::to_string(bottom) + ")) png:- | md5sum";
    std::string keys;
    for (int i = 0; i < item; ++i) keys += " Down";
    return WindowOrigin() + "before=$(" + below + "); xdotool" + Centre(*view) +
           " click 1; for i in $(seq 200); do [ \"$(" + below +
           ")\" != \"$before\" ] && break; done; xdotool key --delay 50" + keys + " Return; ";
  };
}

// One step of the zoom panel's plus or minus button.
inline Step ZoomButton(bool in) {
  return [=](const Descriptor& window) -> std::string {
    const Descriptor* button = FindView(window, in ? "Tarvo/ZoomPanel/IncButton" : "Tarvo/ZoomPanel/DecButton");
    if (button == nullptr) return "xdotool key Escape; ";
    return "xdotool" + Centre(*button) + " click 1; ";
  };
}

// A drag with the hand across the preview pane.
inline Step Pan(int32_t dx, int32_t dy) {
  return [=](const Descriptor& window) -> std::string {
    const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
    if (pane == nullptr) return "xdotool key Escape; ";
    const int32_t x = (Edge(*pane, "Left") + Edge(*pane, "Rght")) / 2,
                  y = (Edge(*pane, "Top ") + Edge(*pane, "Btom")) / 2;
    return "xdotool" + At(x, y) + " mousedown 1" + At(x + dx / 2, y + dy / 2) + At(x + dx, y + dy) + " mouseup 1; ";
  };
}

inline Step Click(const std::string& name) {
  return [=](const Descriptor& window) -> std::string {
    const Descriptor* view = FindView(window, name);
    if (view == nullptr) return "xdotool key Escape; ";
    return "xdotool" + Centre(*view) + " click 1; ";
  };
}

inline Step PressOK() { return Click("Project/Dialog/OKButton"); }
inline Step Keys(const std::string& keys) {
  return [=](const Descriptor&) { return "xdotool key " + keys + "; "; };
}

class DialogRig : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefs_ = std::filesystem::temp_directory_path() / ("lumenvale-rig-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(prefs_); }

  // Runs the filter with its dialog, and the steps once the dialog (its window titled `title`) has drawn and
  // described itself.
  RunResult RunWith(const std::string& filter, const std::string& title, Document& doc,
                    const std::vector<std::string>& keys, const std::vector<Step>& steps) {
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
      // Bounded: without a description the dialog is cancelled, and the expectations fail.
      for (int i = 0; i < 2000 && !described; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::string script;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (description_) {
          for (const Step& step : steps) script += step(*description_);
        } else {
          script = "xdotool key Escape";
        }
      }
      Shell("w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
            "$' | tail -1); xdotool windowactivate --sync $w; " + script);
    });
    RunOptions options;
    options.playMode = PlayMode::Dialog;
    options.sendParameters = true;
    const RunResult run = Module().Filter(filter, doc, keys, options);
    user.join();
    host.onDisplay = nullptr;
    return run;
  }

  static std::optional<int32_t> Recorded(const RunResult& run, const char (&key)[5]) {
    const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
    const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
    return number ? std::optional<int32_t>(*number) : std::nullopt;
  }

  static std::optional<std::string> RecordedEnum(const RunResult& run, const char (&key)[5]) {
    const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
    if (value == nullptr) return std::nullopt;
    if (const auto* e = std::get_if<Enumerated>(&value->v)) return FourCCText(e->value);
    return std::nullopt;
  }

  // A photograph-sized image with an alpha plane and a graded selection.
  static Document Photo(int depth, int32_t width = 200, int32_t height = 150) {
    Document doc = Noise(ImageMode::RGB, depth, width, height, 1);
    std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(i * 7);
    doc.selection = mask;
    return doc;
  }

  // OK gave the image that its recorded parameters give without a dialog.
  static void ExpectReplayEquals(const std::string& filter, const Document& original, const Document& confirmed,
                                 const RunResult& run) {
    Document replayed = CopyOf(original);
    ASSERT_TRUE(Module().Replay(filter, replayed, run.recorded).Ok());
    for (int p = 0; p < confirmed.PlaneCount(); ++p) {
      EXPECT_EQ(confirmed.planes[p], replayed.planes[p]) << filter << ", plane " << p;
    }
    EXPECT_NE(confirmed.planes[0], original.planes[0]) << filter << " changed nothing";
  }

  static void ExpectUnchanged(const Document& original, const Document& doc) {
    for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], original.planes[p]) << "plane " << p;
  }

  std::mutex mutex_;
  std::shared_ptr<Descriptor> description_;
  static inline std::filesystem::path prefs_;
};

}  // namespace standin::test::rig
