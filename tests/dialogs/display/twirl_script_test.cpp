// The Twirl dialog worked as a user works it, on a photograph-like image with a selection and an alpha plane: a
// dragged slider, the zoom panel and the wheel, a pan, a typed angle confirmed by clicking OK. The image written is
// the image of the replay line printed for the run, and no preview ever touched the document.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <sstream>

#include "dialog_driver.h"

namespace standin::test {
namespace {

// A smooth picture with edges and grain, more like a photograph than noise is, with an alpha plane.
Document Photograph(int depth, int32_t width, int32_t height) {
  Document doc = MakeDocument(ImageMode::RGB, depth, width, height, 1);
  const Document grain = Noise(ImageMode::RGB, depth, width, height, 1, 5);
  const double top = depth == 16 ? 32768 : 255;
  for (int p = 0; p < doc.PlaneCount(); ++p) {
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const double u = double(x) / width, v = double(y) / height;
        double level = 0.5 + 0.35 * std::sin(6 * u + 2 * p) * std::cos(5 * v - p) + (u + v > 1.1 ? 0.1 : -0.1);
        level += 0.04 * (grain.Get(p, x, y) / top - 0.5);
        doc.Set(p, x, y, uint32_t(std::lround(std::clamp(level, 0.0, 1.0) * top)));
      }
    }
  }
  return doc;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The zoom percentage of a title "Twirl (150%)"; none for another title.
std::optional<double> TitleZoom(const std::string& title) {
  const std::size_t open = title.find(" ("), close = title.rfind("%)");
  if (!title.starts_with("Twirl") || open == std::string::npos || close == std::string::npos || close < open)
    return std::nullopt;
  try {
    return std::stod(title.substr(open + 2, close - open - 2));
  } catch (...) {
    return std::nullopt;
  }
}

class TwirlDialogWorked : public ::testing::Test {};

class TwirlScript : public TwirlDialogWorked, public ::testing::WithParamInterface<int> {};

TEST_P(TwirlScript, AWorkedDialogWritesTheImageOfItsReplayLineAndNoPreviewTouchesTheDocument) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photograph(GetParam(), 320, 240);
  std::vector<uint8_t> mask(size_t(doc.width) * doc.height);
  for (int32_t y = 0; y < doc.height; ++y)
    for (int32_t x = 0; x < doc.width; ++x) mask[size_t(y) * doc.width + x] = uint8_t(std::min(255, x + y / 2));
  doc.selection = mask;
  const Document original = CopyOf(doc);

  Host& editor = Module().Editor();
  editor.properties.wheelZooms = 1;
  DialogSession session(Module());
  std::atomic<int> touched{0};
  session.onDisplay = [&](int) {
    for (int p = 0; p < doc.PlaneCount(); ++p)
      if (doc.planes[p] != original.planes[p]) ++touched;
  };

  std::vector<double> zooms;  // the title's zoom after each zoom step
  std::string names;
  bool draggedTo999 = false;
  bool typedShows = false;
  const RunResult run = session.Run("Twirl", doc, {}, [&](DialogDriver& user) {
    if (!user.FindWindow("^Twirl \\(")) return;
    const auto described = session.WaitForView("Project/Dialog/Angle");
    if (!described) return;
    names = NamesOf(*described);
    const Descriptor* angle = FindView(*described, "Project/Dialog/Angle");
    const Descriptor* slider = FindView(*angle, "tarvo/editSlider/slider");
    const Descriptor* field = FindView(*angle, "tarvo/editSlider/edit");
    const Descriptor* pane = FindView(*described, "Project/Dialog/PreviewPane");
    const Descriptor* minus = FindView(*described, "Tarvo/ZoomPanel/DecButton");
    const Descriptor* plus = FindView(*described, "Tarvo/ZoomPanel/IncButton");
    const Descriptor* ok = FindView(*described, "Project/Dialog/OKButton");
    if (!slider || !field || !pane || !minus || !plus || !ok) return;
    const Frame track = FrameOf(*slider), preview = FrameOf(*pane);
    auto zoomStep = [&](auto&& act) {
      const std::optional<double> before = TitleZoom(user.Title());
      act();
      DialogDriver::WaitUntil([&] { return TitleZoom(user.Title()) != before; });
      zooms.push_back(TitleZoom(user.Title()).value_or(-1));
    };

    // The thumb of the default angle 50 of -999..999, dragged to the right end.
    const int32_t thumb = track.left + track.Width() * (50 + 999) / 1998;
    user.Drag(thumb, track.CentreY(), track.right - 4, track.CentreY());
    // The field follows the slider, as the dialog describes it.
    const auto dragged = session.WaitFor([](const Descriptor& d) {
      const Descriptor* number = FindOfType(d, "editNumber");
      return number != nullptr && IntegerOf(*number, "integerValue") == 999;
    });
    draggedTo999 = dragged != nullptr;
    zoomStep([&] { user.Click(FrameOf(*plus)); });
    zoomStep([&] { user.Wheel(preview.CentreX(), preview.CentreY(), true); });
    const int seen = session.Displays();
    user.Drag(preview.CentreX(), preview.CentreY(), preview.CentreX() - 60, preview.CentreY() - 40);
    session.WaitForDisplayAfter(seen);
    zoomStep([&] { user.Click(FrameOf(*minus)); });
    zoomStep([&] { user.Wheel(preview.CentreX(), preview.CentreY(), false); });
    const int beforeTyping = session.Displays();
    user.TypeInto(FrameOf(*field), "-321");
    session.WaitFor([](const Descriptor& d) { return FindOfType(d, "editNumber") != nullptr; }, beforeTyping);
    session.WaitFor(
        [](const Descriptor& d) {
          const Descriptor* number = FindOfType(d, "editNumber");
          return number != nullptr && TextOf(*number, "string") == "-321";
        },
        beforeTyping);
    // Once the live preview has drawn the typed angle, the digits still show in the field's light text.
    const Frame box = FrameOf(*field);
    const std::string lightPixels = "import -window $w -crop " + std::to_string(box.Width() - 6) + "x" +
                                    std::to_string(box.Height() - 6) + "+" + std::to_string(box.left + 3) + "+" +
                                    std::to_string(box.top + 3) +
                                    " png:- | convert png:- -colorspace Gray -threshold 70% -format "
                                    "'%[fx:round(mean*w*h)]' info:";
    typedShows = DialogDriver::WaitUntil([&] {
      std::string count;
      return user.Capture(lightPixels, count) && std::atoi(count.c_str()) > 15;
    });
    user.Click(FrameOf(*ok));
  });
  editor.properties.wheelZooms = 0;
  ASSERT_TRUE(session.User().Ok()) << session.User().Failure();
  ASSERT_TRUE(run.Ok()) << run.result << "\n" << names;
  EXPECT_TRUE(typedShows) << "the typed angle did not show in the field";
  EXPECT_TRUE(draggedTo999) << "the field did not read 999 after the drag to the slider's end";
  ASSERT_EQ(zooms.size(), 4u) << names;
  EXPECT_EQ(zooms[0], 200) << "the panel's plus goes one step up the ladder from 100 %";
  EXPECT_GT(zooms[1], zooms[0]) << "the wheel turned up zooms in";
  EXPECT_LT(zooms[2], zooms[1]) << "the panel's minus zooms out";
  EXPECT_LT(zooms[3], zooms[2]) << "the wheel turned down zooms out";
  EXPECT_GT(session.Displays(), 4);
  EXPECT_EQ(touched.load(), 0) << "a preview changed the document";

  // The typed angle, confirmed by clicking OK, is the one used; the printed line replays the image exactly.
  ASSERT_NE(run.recorded, nullptr);
  const std::string line = DescribeDescriptor(*run.recorded);
  EXPECT_EQ(line, "Angl=-321");
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Filter("Twirl", replayed, Words(line)).Ok());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
  EXPECT_NE(doc.planes[0], original.planes[0]);
}

TEST_F(TwirlDialogWorked, ReturnInTheFieldCommitsTheTypedAngleAndConfirms) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photograph(8, 160, 120);
  DialogSession session(Module());
  const RunResult run = session.Run("Twirl", doc, {}, [&](DialogDriver& user) {
    const auto described = session.WaitForView("tarvo/editSlider/edit");
    if (!described || !user.FindWindow("^Twirl \\(")) return;
    user.TypeInto(FrameOf(*FindView(*described, "tarvo/editSlider/edit")), "123");
    user.Key("Return");
  });
  ASSERT_TRUE(session.User().Ok()) << session.User().Failure();
  ASSERT_TRUE(run.Ok()) << run.result;
  ASSERT_NE(run.recorded, nullptr);
  EXPECT_EQ(DescribeDescriptor(*run.recorded), "Angl=123");
}

// Alt and Ctrl held at the keyboard relabel Cancel (to Reset and to Default), each its own face, and letting go
// brings Cancel back; the dialog polls the keys, so the faces are watched until they change.
TEST_F(TwirlDialogWorked, AltAndCtrlHeldRelabelCancelAndLettingGoBringsItBack) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photograph(8, 160, 120);
  DialogSession session(Module());
  std::string plain, alt, ctrl, again;
  const RunResult run = session.Run("Twirl", doc, {}, [&](DialogDriver& user) {
    const auto described = session.WaitForView("Project/Dialog/CancelButton");
    if (!described || !user.FindWindow("^Twirl \\(")) return;
    const Frame cancel = FrameOf(*FindView(*described, "Project/Dialog/CancelButton"));
    const std::string face = "import -window $w -crop " + std::to_string(cancel.Width()) + "x" +
                             std::to_string(cancel.Height()) + "+" + std::to_string(cancel.left) + "+" +
                             std::to_string(cancel.top) + " rgb:- | md5sum";
    auto faceNow = [&] {
      std::string sum;
      user.Capture(face, sum);
      return sum;
    };
    auto changedFrom = [&](const std::string& earlier) {
      std::string now;
      DialogDriver::WaitUntil([&] { return (now = faceNow()) != earlier; });
      return now;
    };
    user.MoveTo(5, 5);
    plain = faceNow();
    user.KeyDown("alt");
    alt = changedFrom(plain);
    user.KeyUp("alt");
    again = changedFrom(alt);
    user.KeyDown("ctrl");
    ctrl = changedFrom(again);
    user.KeyUp("ctrl");
    changedFrom(ctrl);
    user.Key("Escape");
  });
  ASSERT_TRUE(session.User().Ok()) << session.User().Failure();
  EXPECT_EQ(run.result, kUserCancelled);
  ASSERT_FALSE(plain.empty());
  EXPECT_NE(alt, plain) << "Alt did not relabel Cancel";
  EXPECT_EQ(again, plain) << "letting go of Alt did not bring Cancel back";
  EXPECT_NE(ctrl, plain) << "Ctrl did not relabel Cancel";
  EXPECT_NE(ctrl, alt) << "Reset and Default show the same face";
}

// The angle field's digits stay drawn while the dialog repaints around and under them: after a zoom step and during
// a drag of the slider, the first screenshot taken once the dialog has shown the change holds them.
TEST_F(TwirlDialogWorked, TheFieldKeepsItsDigitsWhenTheDialogRedrawsOverIt) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photograph(8, 320, 240);
  DialogSession session(Module());
  int opened = -1, zoomed = -1, dragging = -1;
  const RunResult run = session.Run("Twirl", doc, {}, [&](DialogDriver& user) {
    if (!user.FindWindow("^Twirl \\(")) return;
    const auto described = session.WaitForView("Project/Dialog/Angle");
    if (!described) return;
    const Descriptor* slider = FindView(*described, "tarvo/editSlider/slider");
    const Descriptor* field = FindView(*described, "tarvo/editSlider/edit");
    const Descriptor* plus = FindView(*described, "Tarvo/ZoomPanel/IncButton");
    if (!slider || !field || !plus) return;
    // Light pixels inside the field's border: its digits, light on the field's dark face or on the selection.
    const Frame box = FrameOf(*field);
    const std::string count = "import -window $w -crop " + std::to_string(box.Width() - 6) + "x" +
                              std::to_string(box.Height() - 6) + "+" + std::to_string(box.left + 3) + "+" +
                              std::to_string(box.top + 3) +
                              " png:- | convert png:- -colorspace Gray -threshold 70% -format "
                              "'%[fx:round(mean*w*h)]' info:";
    auto digits = [&] {
      std::string out;
      return user.Capture(count, out) ? std::atoi(out.c_str()) : -1;
    };
    DialogDriver::WaitUntil([&] {
      const int now = digits(), before = opened;
      opened = now;
      return now > 15 && now == before;
    });

    int seen = session.Displays();
    const std::string title = user.Title();
    user.Click(FrameOf(*plus));
    DialogDriver::WaitUntil([&] { return user.Title() != title; });
    session.WaitForDisplayAfter(seen);
    zoomed = digits();

    // The thumb of the default angle 50 of -999..999, held down while the mouse moves right.
    const Frame track = FrameOf(*slider);
    const int32_t thumb = track.left + track.Width() * (50 + 999) / 1998;
    seen = session.Displays();
    user.MoveTo(thumb, track.CentreY());
    user.Run("xdotool mousedown 1");
    user.MoveTo(thumb + 10, track.CentreY());
    user.MoveTo(thumb + 40, track.CentreY());
    session.WaitForDisplayAfter(seen);
    dragging = digits();
    user.Run("xdotool mouseup 1");
    user.Key("Escape");
  });
  ASSERT_TRUE(session.User().Ok()) << session.User().Failure();
  EXPECT_EQ(run.result, kUserCancelled);
  ASSERT_GT(opened, 15) << "the field's digits never showed";
  EXPECT_EQ(zoomed, opened) << "the zoom step's redraw covered the field";
  EXPECT_GT(dragging, 15) << "the field went blank during the drag";
}

INSTANTIATE_TEST_SUITE_P(Depths, TwirlScript, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test
