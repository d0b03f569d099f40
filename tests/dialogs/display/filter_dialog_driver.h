// Works a filter's dialog as a user would, on a display: the editor runs the filter with its dialog, the dialog
// describes its views through "getViewInfo" once it has drawn, and the shell words made from that description are
// given to xdotool ($w is the dialog's window in them). Coordinates are the views' global bounds, which are
// relative to the window's content. Every run has a settings folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/display/settings_folder.h"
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

// Every view's name, nested, for failure messages.
inline std::string Names(const Descriptor& view) {
  std::string names = Name(view);
  const ListValue* list = SubViews(view);
  if (!list) return names;
  names += " {";
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v)) names += " " + Names(*object->descriptor);
  return names + " }";
}

// The first view of the tree whose name (or, with the type key, type) is the text, depth first.
inline const Descriptor* FindView(const Descriptor& view, const std::string& text, FourCC key = MakeFourCC("Nm  ")) {
  if (Text(view, key) == text) return &view;
  const ListValue* list = SubViews(view);
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindView(*object->descriptor, text, key)) return found;
  return nullptr;
}

inline const Descriptor* FindOfType(const Descriptor& view, const std::string& type) {
  return FindView(view, type, MakeFourCC("Type"));
}

// A value of the view by its string key, when it has that kind.
template <class T>
std::optional<T> Read(const Descriptor& d, const char* key) {
  const Value* value = d.Find(StringKey(key));
  const auto* read = value ? std::get_if<T>(&value->v) : nullptr;
  return read ? std::optional<T>(*read) : std::nullopt;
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

// A point in the window's coordinates; not found where its view is missing.
struct Spot {
  int32_t x = -1, y = -1;
  bool Found() const { return x >= 0; }
};

// A point of the view: fx and fy are fractions of its width and height.
inline Spot Point(const Descriptor& view, double fx = 0.5, double fy = 0.5) {
  const int32_t left = Edge(view, "Left"), top = Edge(view, "Top ");
  return {left + static_cast<int32_t>((Edge(view, "Rght") - left) * fx),
          top + static_cast<int32_t>((Edge(view, "Btom") - top) * fy)};
}

inline Spot PointOf(const Descriptor& window, const std::string& name, double fx = 0.5, double fy = 0.5) {
  const Descriptor* view = FindView(window, name);
  return view ? Point(*view, fx, fy) : Spot{};
}

// The words of a pointer move; with sync, xdotool waits until the pointer is there (it must then move).
inline std::string Move(Spot spot, bool sync = false) {
  return std::string(sync ? " mousemove --sync" : " mousemove") + " --window $w " + std::to_string(spot.x) + " " +
         std::to_string(spot.y);
}

// A missing view fails the test and cancels the dialog, so that the expectations after it fail too.
inline std::string Missing(const std::string& name) {
  ADD_FAILURE() << "the dialog has no view " << name;
  return "xdotool key Escape; exit 1; ";
}

// One click on the view, at the fractions of its width and height.
inline std::string Click(const Descriptor& window, const std::string& name, double fx = 0.5, double fy = 0.5) {
  const Spot spot = PointOf(window, name, fx, fy);
  return spot.Found() ? "xdotool" + Move(spot) + " click 1; " : Missing(name);
}

inline std::string ClickOK(const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); }

inline std::string Keys(const std::string& keys) { return "xdotool key " + keys + "; "; }

// Presses at the first point, moves through the others and lets go at the last.
inline std::string Drag(const std::vector<Spot>& spots) {
  if (spots.empty() || !spots.front().Found()) return Missing("to drag from");
  std::string words = "xdotool" + Move(spots.front()) + " mousedown 1";
  for (std::size_t i = 1; i < spots.size(); ++i) words += Move(spots[i]);
  return words + " mouseup 1; ";
}

// Drags the edit slider's thumb from its place for a value to near the right end.
inline std::string DragSlider(const Descriptor& window, const std::string& slider, double value, double minimum,
                              double maximum) {
  const Descriptor* track = FindPart(window, slider, "tarvo/editSlider/slider");
  if (!track) return Missing(slider);
  const int32_t left = Edge(*track, "Left"), right = Edge(*track, "Rght");
  const int32_t y = (Edge(*track, "Top ") + Edge(*track, "Btom")) / 2;
  const auto thumb = int32_t(left + (right - left) * (value - minimum) / (maximum - minimum));
  return Drag({{thumb, y}, {thumb + 8, y}, {right - 20, y}});
}

// Drags the edit slider's thumb from one fraction of its track to another.
inline std::string DragAlong(const Descriptor& window, const std::string& slider, double from, double to) {
  const Descriptor* track = FindPart(window, slider, "tarvo/editSlider/slider");
  if (!track) return Missing(slider);
  const int32_t left = Edge(*track, "Left") + 4, right = Edge(*track, "Rght") - 4;
  const int32_t y = (Edge(*track, "Top ") + Edge(*track, "Btom")) / 2;
  const auto x = [&](double f) { return left + static_cast<int32_t>((right - left) * f); };
  return Drag({{x(from), y}, {x(from) + 3, y}, {x(to), y}});
}

// Where the window's content lies on the screen, as wx and wy.
inline std::string WindowOrigin() {
  return "eval $(xdotool getwindowgeometry --shell $w | sed 's/^X=/wx=/; s/^Y=/wy=/'); ";
}

// The md5 of a part of the screen, in the window's coordinates, for waiting on a change; needs WindowOrigin.
inline std::string Face(int32_t left, int32_t top, int32_t width, int32_t height) {
  return "import -window root -crop " + std::to_string(width) + "x" + std::to_string(height) + "+$((wx+" +
         std::to_string(left) + "))+$((wy+" + std::to_string(top) + ")) png:- | md5sum";
}

// Runs the words, then waits (bounded) until that part of the screen looks different.
inline std::string AndWaitForChange(const std::string& face, const std::string& words) {
  return WindowOrigin() + "before=$(" + face + "); " + words + "for i in $(seq 200); do [ \"$(" + face +
         ")\" != \"$before\" ] && break; done; ";
}

// Clicks into the edit slider's field and waits for it to show the focus, selects its text and types the value;
// Tab commits it at once.
inline std::string TypeInto(const Descriptor& window, const std::string& slider, const std::string& value, bool tab) {
  const Descriptor* field = FindPart(window, slider, "tarvo/editSlider/edit");
  if (!field) return Missing(slider);
  const int32_t left = Edge(*field, "Left"), top = Edge(*field, "Top ");
  const std::string face = Face(left, top, Edge(*field, "Rght") - left, Edge(*field, "Btom") - top);
  return AndWaitForChange(face, "xdotool" + Move(Point(*field)) + " click 1; ") +
         "xdotool key ctrl+a; xdotool type --delay 30 -- '" + value + "'; " + (tab ? "xdotool key Tab; " : "");
}

// Opens a pop-up and chooses its n-th selectable item with the keyboard once the menu shows: the menu opens
// below the pop-up with no item highlighted, so the first Down highlights the first item. The menu is open when
// the screen below the pop-up has changed.
inline std::string ChoosePopupItem(const Descriptor& window, const std::string& popup, int item) {
  const Descriptor* view = FindView(window, popup);
  if (!view) return Missing(popup);
  const int32_t left = Edge(*view, "Left"), bottom = Edge(*view, "Btom");
  std::string keys;
  for (int i = 0; i < item; ++i) keys += " Down";
  return AndWaitForChange(Face(left, bottom + 2, Edge(*view, "Rght") - left, 40),
                          "xdotool" + Move(Point(*view)) + " click 1; ") +
         "xdotool key --delay 60" + keys + " Return; ";
}

// One step of the zoom panel's plus or minus button.
inline std::string ZoomButton(const Descriptor& window, bool in) {
  return Click(window, in ? "Tarvo/ZoomPanel/IncButton" : "Tarvo/ZoomPanel/DecButton");
}

// A drag with the hand across the preview pane, from its centre.
inline std::string Pan(const Descriptor& window, int32_t dx, int32_t dy) {
  const Spot from = PointOf(window, "Project/Dialog/PreviewPane");
  if (!from.Found()) return Missing("Project/Dialog/PreviewPane");
  return Drag({from, {from.x + dx / 2, from.y + dy / 2}, {from.x + dx, from.y + dy}});
}

// Zooms in with the panel, pans the preview by dragging it, and zooms out again.
inline std::string ZoomAndPan(const Descriptor& window) {
  return ZoomButton(window, true) + Pan(window, -40, -30) + ZoomButton(window, false) + ZoomButton(window, false);
}

class FilterDialogTest : public ::testing::Test {
 protected:
  using Actions = std::function<std::string(const Descriptor& window)>;

  void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display"; }

  // Runs the filter with its dialog, and the actions once the dialog has drawn and described itself. The title is
  // the dialog window's name, as an extended regular expression.
  RunResult RunWith(const std::string& filter, const std::string& title, Document& doc,
                    const std::vector<std::string>& keys, const Actions& actions) {
    const OwnSettingsFolder settings;
    Host& host = Module().Editor();
    std::atomic<bool> described{false};
    description_.reset();
    host.onDisplay = [&](const abi::PixelMap& map, const abi::Rect32&) {
      Shown(map);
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
            "$' | head -1); xdotool windowactivate --sync $w; " + script);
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

  // Each picture the dialog hands to the display, on the module's thread.
  virtual void Shown(const abi::PixelMap& /*map*/) {}

 private:
  std::mutex mutex_;
  std::shared_ptr<Descriptor> description_;
};

// A photograph-like picture with an alpha plane and a selection graded across it.
inline Document Photo(int depth, int32_t width = 200, int32_t height = 150, uint32_t seed = 3) {
  Document doc = Noise(ImageMode::RGB, depth, width, height, 1, seed);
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

// The replay of what the dialog recorded, without a dialog, equals the image that the dialog's OK gave, and that
// image is not the original.
inline void ExpectReplayEquals(const std::string& filter, const Document& original, const Document& confirmed,
                               const RunResult& run) {
  ASSERT_TRUE(run.recorded) << "nothing was recorded";
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay(filter, replayed, run.recorded).Ok());
  for (int p = 0; p < confirmed.PlaneCount(); ++p)
    EXPECT_EQ(confirmed.planes[p], replayed.planes[p]) << filter << " plane " << p;
  EXPECT_NE(confirmed.planes[0], original.planes[0]) << filter << " changed nothing";
}

inline void ExpectUnchanged(const Document& doc, const Document& original) {
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], original.planes[p]) << "plane " << p;
}

}  // namespace standin::test::dialog_driver
