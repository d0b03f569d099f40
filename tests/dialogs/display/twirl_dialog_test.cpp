// The Twirl dialog as the editor shows it, on a display: its views read back through "getViewInfo" while it is
// up, and OK and Cancel worked with xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/display/settings_folder.h"
#include "editor/suites.h"
#include "support/harness.h"

namespace standin::test {
namespace {

int Shell(const std::string& command) { return std::system(command.c_str()); }

const Value* Key(const Descriptor& d, const char* name) { return d.Find(StringKey(name)); }

std::string Text(const Descriptor& d, FourCC key);

// Every view's name, depth first, for the messages.
std::string Names(const Descriptor& view) {
  std::string names = Text(view, MakeFourCC("Nm  "));
  const Value* sub = Key(view, "subViews");
  const auto* list = sub ? std::get_if<ListValue>(&sub->v) : nullptr;
  if (!list) return names;
  std::ostringstream out;
  out << names << " {";
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v)) out << ' ' << Names(*object->descriptor);
  out << " }";
  return out.str();
}

std::string Text(const Descriptor& d, FourCC key) {
  const Value* value = d.Find(key);
  const auto* text = value ? std::get_if<StringValue>(&value->v) : nullptr;
  return text ? std::string(text->text.begin(), text->text.end()) : std::string();
}

// The first view of the tree with that name, depth first.
const Descriptor* FindView(const Descriptor& view, const std::string& name) {
  if (Text(view, MakeFourCC("Nm  ")) == name) return &view;
  const Value* sub = Key(view, "subViews");
  const auto* list = sub ? std::get_if<ListValue>(&sub->v) : nullptr;
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindView(*object->descriptor, name)) return found;
  return nullptr;
}

// The first view of the tree of that type, depth first.
const Descriptor* FindOfType(const Descriptor& view, const std::string& type) {
  if (Text(view, MakeFourCC("Type")) == type) return &view;
  const Value* sub = Key(view, "subViews");
  const auto* list = sub ? std::get_if<ListValue>(&sub->v) : nullptr;
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindOfType(*object->descriptor, type)) return found;
  return nullptr;
}

template <class T>
std::optional<T> Read(const Descriptor& d, const char* key) {
  const Value* value = Key(d, key);
  const auto* read = value ? std::get_if<T>(&value->v) : nullptr;
  return read ? std::optional<T>(*read) : std::nullopt;
}

int32_t Edge(const Descriptor& view, const char (&edge)[5]) {
  const Value* bounds = Key(view, "globalBounds");
  const auto* object = bounds ? std::get_if<ObjectValue>(&bounds->v) : nullptr;
  const Value* value = object ? object->descriptor->Find(MakeFourCC(edge)) : nullptr;
  const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
  return number ? *number : -1;
}

class TwirlDialog : public ::testing::Test {
 protected:
  // The shell words that work the dialog, made once it has described itself; $w is its window.
  using Actions = std::function<std::string(const Descriptor& window)>;

  // Runs Twirl with its dialog, and the actions once the dialog has drawn and described itself.
  RunResult RunWith(Document& doc, const std::vector<std::string>& keys, const Actions& actions) {
    const OwnSettingsFolder settings;
    Host& host = Module().Editor();
    std::atomic<bool> described{false};
    widestPicture_ = 0;
    host.onDisplay = [&](const abi::PixelMap& map, const abi::Rect32&) {
      widestPicture_ = std::max(widestPicture_.load(), map.bounds.right - map.bounds.left);
      if (described) return;
      std::lock_guard<std::mutex> lock(mutex_);
      description_ = AskViewInfo(host.openWindow.viewInfo);
      described = description_ != nullptr;
    };
    std::thread user([&] {
      // Bounded: without a description the actions go to the window as it is, and the expectations fail.
      for (int i = 0; i < 2000 && !described; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::string script;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        script = description_ ? actions(*description_) : std::string("key Escape");
      }
      Shell(
          "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Twirl( |$)' | head -1); "
          "xdotool windowactivate --sync $w; " +
          script);
    });
    RunOptions options;
    options.playMode = PlayMode::Dialog;
    options.sendParameters = true;
    const RunResult run = Module().Filter("Twirl", doc, keys, options);
    user.join();
    host.onDisplay = nullptr;
    return run;
  }

  RunResult RunWithKeys(Document& doc, const std::string& keys) {
    return RunWith(doc, {}, [&](const Descriptor&) { return "xdotool key " + keys; });
  }

  std::mutex mutex_;
  std::shared_ptr<Descriptor> description_;
  std::atomic<int32_t> widestPicture_{0};  // of the pictures shown, for the zoom reached
};

TEST_F(TwirlDialog, DescribesItsViewsWhileUpAndOKRunsTheFilter) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Noise(ImageMode::RGB, 8, 160, 120, 1);
  const Document original = CopyOf(doc);
  const RunResult run = RunWithKeys(doc, "Return");
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_NE(doc.planes[0], original.planes[0]);

  ASSERT_NE(description_, nullptr) << "the dialog did not describe itself";
  const Descriptor& window = *description_;
  EXPECT_EQ(Text(window, MakeFourCC("Nm  ")), "Project/Dialog");
  const Value* visible = window.Find(MakeFourCC("Vsbl"));
  ASSERT_NE(visible, nullptr);
  EXPECT_TRUE(std::get<bool>(visible->v));
  for (const char* name : {"Project/Dialog/OKButton", "Project/Dialog/CancelButton"}) {
    const Descriptor* button = FindView(window, name);
    ASSERT_NE(button, nullptr) << name << " in " << Names(window);
    EXPECT_EQ(Text(*button, MakeFourCC("Type")), "button") << name;
    EXPECT_EQ(Text(*button, MakeFourCC("Knd ")), "pushButton") << name;
    EXPECT_EQ(Text(*button, MakeFourCC("Vl  ")), "off") << name;
    EXPECT_GT(Edge(*button, "Rght"), Edge(*button, "Left")) << name;
  }
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* picture = FindView(window, "Project/Dialog/StaticView");
  ASSERT_TRUE(pane && picture) << Names(window);
  EXPECT_EQ(Edge(*picture, "Rght") - Edge(*picture, "Left"), 128);
  EXPECT_EQ(Edge(*picture, "Btom") - Edge(*picture, "Top "), 128);
  EXPECT_LE(Edge(*pane, "Rght"), Edge(*picture, "Left")) << "the preview lies left of the picture";

  // The angle's field reads back the engine's default over its range.
  const Descriptor* angle = FindOfType(window, "editNumber");
  ASSERT_NE(angle, nullptr) << Names(window);
  EXPECT_EQ(Read<int32_t>(*angle, "integerValue"), 50);
  EXPECT_EQ(Read<double>(*angle, "floatValue"), 50.0);
  EXPECT_EQ(Read<int32_t>(*angle, "integerMinimum"), -999);
  EXPECT_EQ(Read<int32_t>(*angle, "integerMaximum"), 999);
  EXPECT_EQ(Text(*angle, StringKey("string")), "50");
  EXPECT_EQ(Read<bool>(*angle, "isEditable"), true);
  EXPECT_EQ(Read<bool>(*angle, "mixed"), false);
  EXPECT_EQ(Read<bool>(*angle, "valueInRange"), true);
}

// Holds Ctrl until the Cancel button shows its new title, clicks it and lets go. (Alt with a click or Escape is
// the window manager's; Reset is tested on the offscreen twin.)
std::string ClickCancelHoldingCtrl(const Descriptor& window) {
  const Descriptor* cancel = FindView(window, "Project/Dialog/CancelButton");
  if (cancel == nullptr) return "xdotool key Escape";
  const int32_t left = Edge(*cancel, "Left"), top = Edge(*cancel, "Top ");
  const int32_t width = Edge(*cancel, "Rght") - left, height = Edge(*cancel, "Btom") - top;
  const std::string face = "import -window $w -crop " + std::to_string(width) + "x" + std::to_string(height) + "+" +
                           std::to_string(left) + "+" + std::to_string(top) + " png:- | md5sum";
  return "before=$(" + face + "); xdotool keydown ctrl; for i in $(seq 100); do [ \"$(" + face +
         ")\" != \"$before\" ] && break; done; xdotool mousemove --window $w " + std::to_string(left + width / 2) +
         " " + std::to_string(top + height / 2) + " click 1 keyup ctrl; ";
}

std::optional<int32_t> RecordedAngle(const RunResult& run) {
  const Value* angle = run.recorded ? run.recorded->Find(MakeFourCC("Angl")) : nullptr;
  const auto* number = angle ? std::get_if<int32_t>(&angle->v) : nullptr;
  return number ? std::optional<int32_t>(*number) : std::nullopt;
}

TEST_F(TwirlDialog, CancelClickedWithCtrlSetsTheDefaultAngleAndTheDialogStaysOpen) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Noise(ImageMode::RGB, 8, 96, 64);
  const RunResult kept = RunWith(doc, {"Angl=10"}, [](const Descriptor&) { return "xdotool key Return"; });
  ASSERT_TRUE(kept.Ok()) << kept.result;
  EXPECT_EQ(RecordedAngle(kept), 10);
  const RunResult defaults = RunWith(
      doc, {"Angl=10"}, [](const Descriptor& window) { return ClickCancelHoldingCtrl(window) + "xdotool key Return"; });
  ASSERT_TRUE(defaults.Ok()) << defaults.result;
  EXPECT_EQ(RecordedAngle(defaults), 50);
}

// Drags the angle slider's thumb from the value's place to the right end of the slider.
std::string DragAngleToTheRight(const Descriptor& window) {
  const Descriptor* slider = FindView(window, "tarvo/editSlider/slider");
  if (slider == nullptr) return "xdotool key Escape";
  const int32_t left = Edge(*slider, "Left"), right = Edge(*slider, "Rght");
  const int32_t y = (Edge(*slider, "Top ") + Edge(*slider, "Btom")) / 2;
  const int32_t thumb = left + (right - left) * (50 + 999) / 1998;  // the default angle 50 of -999..999
  const std::string at = " mousemove --window $w ";
  return "xdotool" + at + std::to_string(thumb) + " " + std::to_string(y) + " mousedown 1" + at +
         std::to_string(thumb + 10) + " " + std::to_string(y) + at + std::to_string(right - 4) + " " +
         std::to_string(y) + " mouseup 1; ";
}

class TwirlDialogDepths : public TwirlDialog, public ::testing::WithParamInterface<int> {};

TEST_P(TwirlDialogDepths, ADraggedAngleGivesTheImageOfItsReplayAndTheSourceIsUntouched) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Noise(ImageMode::RGB, GetParam(), 200, 150, 1);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(i * 7);
  doc.selection = mask;
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith(doc, {}, [](const Descriptor& window) { return DragAngleToTheRight(window) + "xdotool key Return"; });
  ASSERT_TRUE(run.Ok()) << run.result;
  const auto angle = RecordedAngle(run);
  ASSERT_TRUE(angle.has_value());
  EXPECT_GT(*angle, 500) << "the drag moved the angle towards 999";

  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Twirl", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

// Zooms in twice with the panel's plus button and once with Alt and the wheel over the preview, pans with a drag,
// zooms out again with the wheel and the minus button.
std::string ZoomPanAndWheel(const Descriptor& window) {
  const Descriptor* plus = FindView(window, "Tarvo/ZoomPanel/IncButton");
  const Descriptor* minus = FindView(window, "Tarvo/ZoomPanel/DecButton");
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  if (plus == nullptr || minus == nullptr || pane == nullptr) return "xdotool key Escape; ";
  auto centre = [](const Descriptor& view) {
    return std::to_string((Edge(view, "Left") + Edge(view, "Rght")) / 2) + " " +
           std::to_string((Edge(view, "Top ") + Edge(view, "Btom")) / 2);
  };
  const int32_t x = (Edge(*pane, "Left") + Edge(*pane, "Rght")) / 2,
                y = (Edge(*pane, "Top ") + Edge(*pane, "Btom")) / 2;
  const std::string at = " mousemove --window $w ";
  return "xdotool" + at + centre(*plus) + " click 1 click 1" + at + std::to_string(x) + " " + std::to_string(y) +
         " keydown alt click 5 keyup alt mousedown 1" + at + std::to_string(x - 20) + " " + std::to_string(y - 15) +
         at + std::to_string(x - 40) + " " + std::to_string(y - 30) +
         " mouseup 1 sleep 0.2 keydown alt click 4 keyup alt sleep 0.2" + at + centre(*minus) + " click 1 sleep 0.2; ";
}

TEST_P(TwirlDialogDepths, ZoomingAndPanningThePreviewLeavesTheDocumentAndTheResultAsTheReplayGivesThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Noise(ImageMode::RGB, GetParam(), 240, 180, 1);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(i * 3);
  doc.selection = mask;
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, {}, [](const Descriptor& window) {
    return DragAngleToTheRight(window) + ZoomPanAndWheel(window) + "xdotool key Return";
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(widestPicture_, 300) << "zoomed in, the magnified picture fills the 300-pixel pane";
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Twirl", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

INSTANTIATE_TEST_SUITE_P(Depths, TwirlDialogDepths, ::testing::Values(8, 16));

TEST_F(TwirlDialog, EscapeCancelsAndLeavesTheDocumentAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Noise(ImageMode::RGB, 16, 160, 120, 1);
  doc.selection = std::vector<uint8_t>(size_t(doc.width) * doc.height, 128);
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith(doc, {}, [](const Descriptor& window) { return DragAngleToTheRight(window) + "xdotool key Escape"; });
  EXPECT_EQ(run.result, kUserCancelled);
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], original.planes[p]) << "plane " << p;
}

}  // namespace
}  // namespace standin::test
