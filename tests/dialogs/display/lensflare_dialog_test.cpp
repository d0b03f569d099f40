// The Lens Flare dialog as the editor shows it, on a display, worked with xdotool: a lens radio, a drag in the
// preview and the brightness slider give the image of the printed replay line, on an image with a selection and an
// alpha plane at 8, 16 and 32 bits; an Option-click opens the precise-centre dialog in front, whose Cancel keeps
// the centre and whose typed values confirmed by its OK are the centre used; Escape after every change leaves the
// document as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "editor/suites.h"
#include "support/harness.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Text(const Descriptor& d, FourCC key) {
  const Value* value = d.Find(key);
  const auto* text = value ? std::get_if<StringValue>(&value->v) : nullptr;
  return text ? std::string(text->text.begin(), text->text.end()) : std::string();
}

// The first view of the tree whose name (or, with the type key, type) is the text, depth first.
const Descriptor* FindView(const Descriptor& view, const std::string& text, FourCC key = MakeFourCC("Nm  ")) {
  if (Text(view, key) == text) return &view;
  const Value* sub = view.Find(StringKey("subViews"));
  const auto* list = sub ? std::get_if<ListValue>(&sub->v) : nullptr;
  if (!list) return nullptr;
  for (const Value& item : list->items)
    if (const auto* object = std::get_if<ObjectValue>(&item.v))
      if (const Descriptor* found = FindView(*object->descriptor, text, key)) return found;
  return nullptr;
}

int32_t Edge(const Descriptor& view, const char (&edge)[5]) {
  const Value* bounds = view.Find(StringKey("globalBounds"));
  const auto* object = bounds ? std::get_if<ObjectValue>(&bounds->v) : nullptr;
  const Value* value = object ? object->descriptor->Find(MakeFourCC(edge)) : nullptr;
  const auto* number = value ? std::get_if<int32_t>(&value->v) : nullptr;
  return number ? *number : -1;
}

// "x y" of a point of the view, as fractions of its width and height, in the window's coordinates.
std::string At(const Descriptor& view, double fx, double fy) {
  const int32_t left = Edge(view, "Left"), top = Edge(view, "Top ");
  const auto x = static_cast<int32_t>(left + fx * (Edge(view, "Rght") - left));
  const auto y = static_cast<int32_t>(top + fy * (Edge(view, "Btom") - top));
  return std::to_string(x) + " " + std::to_string(y);
}

class LensFlareDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefs_ = fs::temp_directory_path() / ("lumenvale-flare-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
  }
  static void TearDownTestSuite() { fs::remove_all(prefs_); }

  using Actions = std::function<std::string(const Descriptor& window)>;

  RunResult RunWith(Document& doc, const Actions& actions) {
    Host& host = Module().Editor();
    std::atomic<bool> described{false};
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
        script = description_ ? actions(*description_) : std::string("xdotool key Escape");
      }
      Shell(
          "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lens Flare$' | head -1); "
          "xdotool windowactivate --sync $w; " +
          script);
    });
    RunOptions options;
    options.playMode = PlayMode::Dialog;
    options.sendParameters = true;
    const RunResult run = Module().Filter("LensFlare", doc, {}, options);
    user.join();
    host.onDisplay = nullptr;
    return run;
  }

  std::mutex mutex_;
  std::shared_ptr<Descriptor> description_;
  static inline fs::path prefs_;
};

Document Photo(int depth) {
  Document doc = Noise(ImageMode::RGB, depth, 360, 180, 1, 5);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint8_t(40 + (i % 360) * 215 / 359);
  doc.selection = mask;
  return doc;
}

// The movie prime radio, a drag in the preview towards its upper right, and the brightness slider's thumb dragged
// to the right end of the slider; then OK.
std::string EveryControl(const Descriptor& window) {
  const Descriptor* radio = FindView(window, "LensFlare/Dialog/MoviePrime");
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* slider = FindView(window, "tarvo/editSlider/slider");
  const Descriptor* ok = FindView(window, "Project/Dialog/OKButton");
  if (!radio || !pane || !slider || !ok) return "xdotool key Escape";
  const double thumb = (100.0 - 10) / (300 - 10);  // the default brightness 100 of 10..300
  const std::string move = " mousemove --sync --window $w ";
  return "xdotool" + move + At(*radio, 0.1, 0.5) + " click 1; xdotool" + move + At(*pane, 0.3, 0.5) + " mousedown 1" +
         move + At(*pane, 0.5, 0.45) + move + At(*pane, 0.7, 0.4) + " mouseup 1; xdotool" + move +
         At(*slider, thumb, 0.5) + " mousedown 1" + move + At(*slider, thumb + 0.05, 0.5) + move +
         At(*slider, 1.2, 0.5) + " mouseup 1; xdotool" + move + At(*ok, 0.5, 0.5) + " click 1; ";
}

template <class T>
std::optional<T> Recorded(const RunResult& run, const char (&key)[5]) {
  const Value* value = run.recorded ? run.recorded->Find(MakeFourCC(key)) : nullptr;
  const auto* read = value ? std::get_if<T>(&value->v) : nullptr;
  return read ? std::optional<T>(*read) : std::nullopt;
}

// Brightness, lens and centre as the run recorded them.
std::tuple<std::optional<int32_t>, FourCC, double, double> Settings(const RunResult& run) {
  const auto lens = Recorded<Enumerated>(run, "Lns ");
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  auto axis = [&](const char(&key)[5]) {
    const Value* value = centre ? centre->descriptor->Find(MakeFourCC(key)) : nullptr;
    const auto* number = value ? std::get_if<double>(&value->v) : nullptr;
    return number ? *number : -1.0;
  };
  return {Recorded<int32_t>(run, "Brgh"), lens ? lens->value : 0, axis("Hrzn"), axis("Vrtc")};
}

class LensFlareDialogDepths : public LensFlareDialog, public ::testing::WithParamInterface<int> {};

TEST_P(LensFlareDialogDepths, EveryControlChangedGivesTheImageOfItsReplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, EveryControl);
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(Recorded<int32_t>(run, "Brgh"), 300) << "the slider dragged to its end";
  const auto lens = Recorded<Enumerated>(run, "Lns ");
  ASSERT_TRUE(lens.has_value());
  EXPECT_EQ(lens->value, MakeFourCC("PnVs"));
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  ASSERT_TRUE(centre.has_value());
  const Value* across = centre->descriptor->Find(MakeFourCC("Hrzn"));
  ASSERT_NE(across, nullptr);
  ASSERT_TRUE(std::holds_alternative<double>(across->v));
  EXPECT_GT(std::get<double>(across->v), 0.6) << "the drag moved the centre to the right";

  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("LensFlare", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
  EXPECT_NE(doc.planes[0], original.planes[0]);
}

INSTANTIATE_TEST_SUITE_P(Depths, LensFlareDialogDepths, ::testing::Values(8, 16, 32));

// A drag places the centre to the right; an Option-click further left opens the precise-centre dialog in front of
// the Lens Flare dialog, where a click on its Cancel button (from its layout: 12 points in, a 100-point button at
// the bottom) closes it and leaves the centre where the drag put it. When the dialog does not open, or opens
// behind so that the click misses it, the run is cancelled.
std::string OptionClickThenPreciseCancel(const Descriptor& window) {
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* ok = FindView(window, "Project/Dialog/OKButton");
  if (!pane || !ok) return "xdotool key Escape";
  const std::string move = " mousemove --sync --window $w ";
  const std::string waitGone =
      "gone=0; for i in $(seq 400); do xdotool search --onlyvisible --name '^Precise Flare Center$' >/dev/null || "
      "{ gone=1; break; }; sleep 0.05; done; ";
  return "xdotool" + move + At(*pane, 0.3, 0.5) + " mousedown 1" + move + At(*pane, 0.8, 0.5) + " mouseup 1; xdotool" +
         move + At(*pane, 0.2, 0.8) +
         " keydown alt click 1 keyup alt; "
         "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Precise Flare Center$' | head -1); "
         "if [ -z \"$p\" ]; then xdotool key Escape; exit; fi; "
         "eval $(xdotool getwindowgeometry --shell $p); "
         "xdotool mousemove --sync --window $p 62 $((HEIGHT - 24)) click 1; " +
         waitGone + "if [ $gone = 1 ]; then xdotool windowactivate --sync $w" + move + At(*ok, 0.5, 0.5) +
         " click 1; else xdotool windowactivate --sync $p key Escape; " + waitGone +
         "xdotool windowactivate --sync $w key Escape; fi; ";
}

TEST_F(LensFlareDialog, AnOptionClickOpensThePreciseCentreDialogInFrontAndItsCancelKeepsTheCentre) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(8);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, OptionClickThenPreciseCancel);
  ASSERT_TRUE(run.Ok()) << run.result << ": the precise-centre dialog did not open, or not in front";
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  ASSERT_TRUE(centre.has_value());
  const Value* across = centre->descriptor->Find(MakeFourCC("Hrzn"));
  ASSERT_NE(across, nullptr);
  ASSERT_TRUE(std::holds_alternative<double>(across->v));
  EXPECT_GT(std::get<double>(across->v), 0.7) << "the Option-click did not move the centre, nor did the Cancel";

  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("LensFlare", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

// An Option-click, the Option key let go once the precise-centre dialog is up, and the centre typed into its two
// fields in pixels of the 360 x 180 image (the fields' places from its layout: 12 points in, a 20-point label and
// an 80-point field, twice), confirmed by clicking its OK button; then the Lens Flare dialog's OK.
std::string PreciseCentreTyped(const Descriptor& window) {
  const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
  const Descriptor* ok = FindView(window, "Project/Dialog/OKButton");
  if (!pane || !ok) return "xdotool key Escape";
  const std::string move = " mousemove --sync --window $w ";
  const std::string field = " mousemove --sync --window $p ";
  return "xdotool" + move + At(*pane, 0.5, 0.5) +
         " keydown alt click 1; "
         "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Precise Flare Center$' | head -1); "
         "xdotool keyup alt; if [ -z \"$p\" ]; then xdotool key Escape; exit; fi; "
         "eval $(xdotool getwindowgeometry --shell $p); "
         "xdotool windowactivate --sync $p" +
         field + "80 $((HEIGHT / 2)) click 1 key ctrl+a type 270; xdotool" + field +
         "196 $((HEIGHT / 2)) click 1 key ctrl+a type 45; xdotool" + field +
         "170 $((HEIGHT - 24)) click 1; "
         "for i in $(seq 400); do xdotool search --onlyvisible --name '^Precise Flare Center$' >/dev/null || "
         "break; sleep 0.05; done; "
         "xdotool windowactivate --sync $w" +
         move + At(*ok, 0.5, 0.5) + " click 1; ";
}

TEST_F(LensFlareDialog, ACentreTypedIntoThePreciseDialogAndConfirmedByItsOKIsTheCentreUsed) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(16);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, PreciseCentreTyped);
  ASSERT_TRUE(run.Ok()) << run.result;
  const auto centre = Recorded<ObjectValue>(run, "FlrC");
  ASSERT_TRUE(centre.has_value());
  const Value* across = centre->descriptor->Find(MakeFourCC("Hrzn"));
  const Value* down = centre->descriptor->Find(MakeFourCC("Vrtc"));
  ASSERT_TRUE(across && down);
  ASSERT_TRUE(std::holds_alternative<double>(across->v) && std::holds_alternative<double>(down->v));
  EXPECT_EQ(std::get<double>(across->v), 0.75) << "270 of 360 pixels";
  EXPECT_EQ(std::get<double>(down->v), 0.25) << "45 of 180 pixels";

  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("LensFlare", replayed, run.recorded).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

TEST_F(LensFlareDialog, EscapeAfterEveryChangeLeavesTheDocumentAndTheKeptParametersAsTheyWere) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const auto confirmAtOnce = [](const Descriptor&) { return std::string("xdotool key Return"); };
  Document first = Photo(8);
  const RunResult before = RunWith(first, confirmAtOnce);
  ASSERT_TRUE(before.Ok()) << before.result;

  Document doc = Photo(16);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith(doc, [](const Descriptor& window) {
    const std::string everything = EveryControl(window);
    // Everything but the final OK click, then Escape.
    return everything.substr(0, everything.rfind("xdotool")) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, 1) << "Lens Flare answers a cancelled dialog with 1";
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], original.planes[p]) << "plane " << p;

  Document after = Photo(8);
  const RunResult kept = RunWith(after, confirmAtOnce);
  ASSERT_TRUE(kept.Ok()) << kept.result;
  EXPECT_EQ(Settings(kept), Settings(before)) << "Cancel kept the parameters as they were";
  for (int p = 0; p < after.PlaneCount(); ++p) EXPECT_EQ(after.planes[p], first.planes[p]) << "plane " << p;
}

}  // namespace
}  // namespace standin::test
