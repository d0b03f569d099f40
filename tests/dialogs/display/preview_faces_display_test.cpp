// The preview's faces when the editor fails it, in the default look and at the brightest level: advance state
// answering out of memory puts the out-of-memory words, whole and dark on white, in the middle of the pane, and
// another failure leaves the pane plain, without a stale picture. The pictures of the pane stay beside the tests
// to be looked at.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "abi/results.h"
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct FaceCase {
  const char* filter;
  const char* title;  // the window's name, as an extended regular expression
  int brightness;
  int16_t advanceAnswer;
};

bool OutOfMemory(const FaceCase& face) { return face.advanceAnswer == abi::kOutOfMemory; }

std::string FaceName(const FaceCase& face) {
  return std::string(face.filter) + "-" + (OutOfMemory(face) ? "memory" : "unavailable") + "-level" +
         std::to_string(face.brightness);
}

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  return output;
}

// A picture of the pane as 0xRRGGBB values.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

Picture Load(const fs::path& file) {
  Picture picture;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x)
        picture.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
    }
  }
  cairo_surface_destroy(surface);
  return picture;
}

// The pane's outermost column on either side belongs to its frame.
constexpr int kEdge = 1;

int Luminance(uint32_t pixel) { return int((pixel >> 16 & 0xFF) * 3 + (pixel >> 8 & 0xFF) * 6 + (pixel & 0xFF)) / 10; }

// What is wrong with the out-of-memory face, "" when it shows whole: the rows that are white fill most of the pane,
// and the dark text in them stands clear of the pane's sides, centred, of a legible height.
std::string MemoryFaceFault(const Picture& pane) {
  constexpr uint32_t kWhite = 0xFFFFFF;
  int whiteRows = 0;
  int left = pane.width, right = -1, top = pane.height, bottom = -1, darkest = 255;
  for (int y = 0; y < pane.height; ++y) {
    int white = 0;
    for (int x = kEdge; x < pane.width - kEdge; ++x) white += pane.At(x, y) == kWhite ? 1 : 0;
    if (white * 10 < pane.width * 8) continue;  // a scroll bar's row, or no face at all
    ++whiteRows;
    for (int x = kEdge; x < pane.width - kEdge; ++x) {
      const int luminance = Luminance(pane.At(x, y));
      darkest = std::min(darkest, luminance);
      if (luminance >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  std::ostringstream fault;
  if (whiteRows * 10 < pane.height * 7) {
    fault << "only " << whiteRows << " of " << pane.height << " rows are white";
  } else if (right < 0) {
    fault << "no text";
  } else if (left <= kEdge + 1 || right >= pane.width - kEdge - 2) {
    fault << "the text runs from " << left << " to " << right << " in a pane " << pane.width << " wide";
  } else if (std::abs((left + right) - pane.width) > 12) {
    fault << "the text runs from " << left << " to " << right << ", off the middle of " << pane.width;
  } else if (bottom - top < 7 || darkest > 80) {
    fault << "the text is " << bottom - top + 1 << " high and at best " << darkest << " dark";
  }
  return fault.str();
}

// "" when the pane's face, above its bottom bar, is one plain colour.
std::string UnavailableFaceFault(const Picture& pane) {
  const uint32_t plain = pane.At(kEdge + 1, 1);
  int others = 0;
  for (int y = 0; y < pane.height * 3 / 4; ++y) {
    for (int x = kEdge; x < pane.width - kEdge; ++x) others += pane.At(x, y) != plain ? 1 : 0;
  }
  return others == 0 ? std::string() : std::to_string(others) + " pixels differ from the plain face";
}

class PreviewFaces : public FilterDialogTest, public ::testing::WithParamInterface<FaceCase> {
 protected:
  ~PreviewFaces() override {
    Host& host = Module().Editor();
    host.switches = TestSwitches{};
    host.properties.brightness = HostProperties{}.brightness;
  }

  // Opens the dialog and, once it is idle, fails the host call that many calls later; a zoom step asks for a new
  // preview. The pane is taken until its face shows, for at most a few seconds, then Escape closes the dialog.
  // Answers the name of the call that failed.
  std::string Run(const FaceCase& face, int64_t callsLater, const fs::path& shot) {
    Host& host = Module().Editor();
    host.properties.brightness = face.brightness;
    host.switches.failedAdvanceResult = face.advanceAnswer;
    host.ResetCounts();
    fault_ = "no picture of the pane";
    Document doc = Photo(8, 1200, 900);
    const Document original = CopyOf(doc);
    const RunResult run = RunWith(face.filter, face.title, doc, {}, [&](const Descriptor& window) {
      const Descriptor* pane = FindView(window, "Project/Dialog/PreviewPane");
      if (pane == nullptr) return Missing("Project/Dialog/PreviewPane");
      // The dialog may still be drawing: the failure is armed once its calls have stopped for a moment.
      int64_t calls = -1;
      for (int quiet = 0, polls = 0; quiet < 6 && polls < 200; ++polls) {
        std::this_thread::sleep_for(50ms);
        const int64_t now = host.Count().serviceCalls;
        quiet = now == calls ? quiet + 1 : 0;
        calls = now;
      }
      host.switches.failServiceCall = calls + callsLater;
      const int32_t left = Edge(*pane, "Left"), top = Edge(*pane, "Top ");
      const std::string size =
          std::to_string(Edge(*pane, "Rght") - left) + "x" + std::to_string(Edge(*pane, "Btom") - top);
      const std::string find =
          "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + std::string(face.title) + "$' | head -1); ";
      Shell(find + "xdotool windowactivate --sync $w; " + ZoomButton(window, true));
      const std::string take = find + WindowOrigin() + "import -window root -crop " + size + "+$((wx+" +
                               std::to_string(left) + "))+$((wy+" + std::to_string(top) + ")) " + shot.string();
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      do {
        Output(take);
        const Picture picture = Load(shot);
        fault_ = picture.width == 0  ? "no picture of the pane"
                 : OutOfMemory(face) ? MemoryFaceFault(picture)
                                     : UnavailableFaceFault(picture);
        // Another call failed: this run shows no face.
        const char* failed = host.Count().failedCall;
        if (failed != nullptr && std::string(failed) != "FailedAdvance") break;
      } while (!fault_.empty() && std::chrono::steady_clock::now() < deadline);
      return std::string("xdotool key Escape");
    });
    EXPECT_EQ(run.result, kUserCancelled);
    ExpectUnchanged(doc, original);
    host.switches.failServiceCall = 0;
    return host.Count().failedCall != nullptr ? host.Count().failedCall : "none";
  }

  std::string fault_;
};

TEST_P(PreviewFaces, AFailedAdvanceStateShowsItsFaceInThePane) {
  const FaceCase& face = GetParam();
  const fs::path shot = fs::temp_directory_path() / ("preview-face-" + FaceName(face) + ".png");
  // The zoom's preview makes a call or two before advance state; the first run that fails it shows the face.
  std::string failed;
  for (int64_t later = 1; later <= 12 && failed != "FailedAdvance"; ++later) failed = Run(face, later, shot);
  ASSERT_EQ(failed, "FailedAdvance");
  EXPECT_EQ(fault_, "") << shot;
}

const FaceCase kFaces[] = {
    {"Twirl", "Twirl( .*)?", 2, abi::kOutOfMemory}, {"Twirl", "Twirl( .*)?", 3, abi::kOutOfMemory},
    {"Ripple", "Ripple", 2, abi::kOutOfMemory},     {"Ripple", "Ripple", 3, abi::kOutOfMemory},
    {"Pinch", "Pinch", 2, abi::kOutOfMemory},       {"Pinch", "Pinch", 3, abi::kOutOfMemory},
    {"Twirl", "Twirl( .*)?", 2, abi::kDiskFull},    {"Twirl", "Twirl( .*)?", 3, abi::kDiskFull},
    {"Ripple", "Ripple", 2, abi::kDiskFull},        {"Ripple", "Ripple", 3, abi::kDiskFull},
};

INSTANTIATE_TEST_SUITE_P(Faces, PreviewFaces, ::testing::ValuesIn(kFaces),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                           std::string name = FaceName(info.param);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace standin::test::dialog_driver
