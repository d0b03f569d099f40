// Working a filter's dialog as the editor shows it, on a display: the editor runs the module with the dialog, the
// dialog describes its views through "getViewInfo" once it has drawn, and a shell script of xdotool words made from
// that description works it; $w is the dialog's window in the script.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "editor/suites.h"
#include "support/harness.h"

namespace standin::test::dialogs {

inline std::string Text(const Descriptor& d, FourCC key) {
  const Value* value = d.Find(key);
  const auto* text = value ? std::get_if<StringValue>(&value->v) : nullptr;
  return text ? std::string(text->text.begin(), text->text.end()) : std::string();
}

// The first view of the tree with that name, depth first.
inline const Descriptor* FindView(const Descriptor& view, const std::string& name) {
  if (Text(view, MakeFourCC("Nm  ")) == name) return &view;
  const Value* sub = view.Find(StringKey("subViews"));
  const auto* list = sub ? std::get_if<ListValue>(&sub->v) : nullptr;
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindView(*object->descriptor, name)) return found;
  return nullptr;
}

inline int32_t Edge(const Descriptor& view, const char (&edge)[5]) {
  const Value* bounds = view.Find(StringKey("globalBounds"));
  const auto* object = bounds ? std::get_if<ObjectValue>(&bounds->v) : nullptr;
  const Value* value = object ? object->descriptor->Find(MakeFourCC(edge)) : nullptr;
  const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
  return number ? *number : -1;
}

struct Spot {
  int32_t x = -1, y = -1;
  bool Found() const { return x >= 0; }
};

// A point of the view in window coordinates: fx and fy are fractions of its width and height.
inline Spot At(const Descriptor& window, const std::string& name, double fx = 0.5, double fy = 0.5) {
  const Descriptor* view = FindView(window, name);
  if (view == nullptr) return {};
  const int32_t left = Edge(*view, "Left"), top = Edge(*view, "Top ");
  return {left + static_cast<int32_t>((Edge(*view, "Rght") - left) * fx),
          top + static_cast<int32_t>((Edge(*view, "Btom") - top) * fy)};
}

inline std::string Move(Spot spot) {
  return " mousemove --window $w " + std::to_string(spot.x) + " " + std::to_string(spot.y);
}

// One click on the view; an empty script when it is missing, so that the expectations fail.
inline std::string Click(const Descriptor& window, const std::string& name, double fx = 0.5, double fy = 0.5) {
  const Spot spot = At(window, name, fx, fy);
  return spot.Found() ? "xdotool" + Move(spot) + " click 1; " : std::string("false; ");
}

// Presses at one point, moves through the others and lets go there.
inline std::string Drag(const std::vector<Spot>& spots) {
  if (spots.empty() || !spots.front().Found()) return "false; ";
  std::string words = "xdotool" + Move(spots.front()) + " mousedown 1";
  for (std::size_t i = 1; i < spots.size(); ++i) words += Move(spots[i]);
  return words + " mouseup 1; ";
}

class DialogDriver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefs_ = std::filesystem::temp_directory_path() / ("lumenvale-shear-wave-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(prefs_); }

  using Actions = std::function<std::string(const Descriptor& window)>;

  // Runs the filter with its dialog, and the actions once the dialog has drawn and described itself.
  RunResult RunWith(const std::string& filter, Document& doc, const Actions& actions) {
    Host& host = Module().Editor();
    std::atomic<bool> described{false};
    host.onDisplay = [&](const abi::PixelMap&, const abi::Rect32&) {
      if (described) return;
      std::lock_guard<std::mutex> lock(mutex_);
      description_ = AskViewInfo(host.openWindow.viewInfo);
      described = description_ != nullptr;
    };
    std::thread user([&] {
      // Bounded: without a description the dialog is sent Escape, and the expectations fail.
      for (int i = 0; i < 2000 && !described; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::string script;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        script = description_ ? actions(*description_) : std::string("xdotool key Escape");
      }
      const std::string command = "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + filter +
                                  "$' | head -1); xdotool windowactivate --sync $w; " + script;
      [[maybe_unused]] const int status = std::system(command.c_str());
    });
    RunOptions options;
    options.playMode = PlayMode::Dialog;
    options.sendParameters = true;
    const RunResult run = Module().Filter(filter, doc, {}, options);
    user.join();
    host.onDisplay = nullptr;
    return run;
  }

  // An image with an alpha plane and a graded selection.
  static Document Photo(int depth) {
    Document doc = Noise(ImageMode::RGB, depth, 200, 150, 1, 5);
    std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(i * 7);
    doc.selection = mask;
    return doc;
  }

  std::mutex mutex_;
  std::shared_ptr<Descriptor> description_;
  static inline std::filesystem::path prefs_;
};

}  // namespace standin::test::dialogs
