// A window with a preview scroller on the display, over the scanner sample: the screen shows the filtered part of
// the picture where the pane shows it, at full size and zoomed in, and the screenshots are kept beside the tests.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_preview_scroller.h"
#include "dialogs/preview/preview_pane_owner.h"
#include "dialogs/preview_host.h"
#include "display_support.h"
#include "filters/common/preview_state.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "host/bases/p_filter.h"
#include "os/screen/screen.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using Tarvo::os::screen::testing::ScreenPixel;
using Tarvo::os::screen::testing::Screenshot;
using Tarvo::os::screen::testing::Shell;
using Tarvo::os::screen::testing::WaitFor;

// A 24-bit bottom-up picture as the sample maker writes it: red, green, blue for each pixel, rows from the top.
struct Picture {
  std::int32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  // Samples are interleaved and rows follow each other without padding, so in a 400-wide picture
  // At(10, 2, 1) reads index (2 * 400 + 10) * 3 + 1 = 2431. The caller keeps x, y and plane inside
  // the picture.
  std::uint8_t At(std::int32_t x, std::int32_t y, std::int32_t plane) const {
    return rgb[(static_cast<std::size_t>(y) * width + x) * 3 + plane];
  }
};

// A file that can't be opened, or is shorter than the 54 header bytes, gives a picture of 0 by 0;
// the test's size assertions then stop it before any sample is read.
Picture ReadSample(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  // Puts four bytes together lowest first, whatever the alignment of the field in the file.
  auto word = [&](std::size_t at) {
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  Picture picture;
  if (bytes.size() < 54) return picture;
  const std::int32_t offset = word(10);
  picture.width = word(18);
  picture.height = word(22);
  // Rows in the file are padded to a multiple of four bytes: 400 pixels take 1200 bytes and need
  // no padding, 401 pixels take 1203 and occupy 1204.
  const std::int32_t rowBytes = (picture.width * 3 + 3) & ~3;
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (std::int32_t y = 0; y < picture.height; ++y) {
    // The file's last row is the picture's top one: with a height of 300, y = 0 reads stored row
    // 299.
    const std::uint8_t* row = bytes.data() + offset + static_cast<std::size_t>(picture.height - 1 - y) * rowBytes;
    for (std::int32_t x = 0; x < picture.width; ++x) {
      // The file stores blue, green, red; 2 - p reverses them.
      for (int p = 0; p < 3; ++p)
        picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3 + p] = row[x * 3 + 2 - p];
    }
  }
  return picture;
}

fs::path SourceFolder() {
  // Starts from the running executable, not the working directory, so the test finds its sample
  // wherever it is launched from.
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  while (!folder.empty() && !fs::exists(folder / "samples" / "scan.bmp")) folder = folder.parent_path();
  return folder;
}

class PaneFilter : public PFilter {
 public:
  // Keeps a pointer to the caller's record, not a copy, so the record has to outlive the filter.
  explicit PaneFilter(abi::FilterRecord& record) { record_ = &record; }
  void FilterMain(std::int16_t, abi::FilterRecord*, std::intptr_t*, std::int16_t*) override {}
  void GetPrefsNames(Tarvo::CString&, Tarvo::CString&) override {}
  void GetAboutLines(Tarvo::CString&, Tarvo::CString&, Tarvo::CString&) override {}
};

// Turns the selection into its negative.
class NegativeDialog : public PreviewPaneOwner {
 public:
  explicit NegativeDialog(abi::FilterRecord& record) : record_(record) {}
  void PreparePreview() override {}
  // Each buffer begins at the corner of its own rectangle and has its own row length, so the two
  // offsets are worked out separately. With in.left 130 and out.left 140, x = 140 reads column 10
  // and writes column 0. The output rectangle must lie within the input one, with three
  // interleaved 8-bit samples to a pixel.
  void RenderPreview() override {
    const abi::Rect16& in = record_.inRect;
    const abi::Rect16& out = record_.outRect;
    const auto* input = static_cast<const std::uint8_t*>(record_.inData);
    auto* output = static_cast<std::uint8_t*>(record_.outData);
    for (std::int32_t y = out.top; y < out.bottom; ++y) {
      for (std::int32_t x = out.left; x < out.right; ++x) {
        for (int p = 0; p < 3; ++p) {
          output[(y - out.top) * record_.outRowBytes + (x - out.left) * 3 + p] =
              static_cast<std::uint8_t>(255 - input[(y - in.top) * record_.inRowBytes + (x - in.left) * 3 + p]);
        }
      }
    }
  }
  bool IsCancelled() const override { return false; }
  void UpdateZoomButtons(bool) override {}
  void UpdateZoomText() override {}

 private:
  abi::FilterRecord& record_;
};

// The window's content on the screen, as xwininfo reports it.
Tarvo::CRectL ContentOnScreen(const std::string& title) {
  std::istringstream lines(Shell("xwininfo -name '" + title + "'"));
  // While no window has that title nothing is filled in and these stay -1, so a wait for the real
  // width goes on.
  std::int32_t x = -1, y = -1, width = -1, height = -1;
  std::string line;
  while (std::getline(lines, line)) {
    // A line without the key leaves the value as it was; stoi skips the blanks before the number.
    const auto value = [&line](const char* key, std::int32_t& into) {
      const auto at = line.find(key);
      if (at != std::string::npos) into = std::stoi(line.substr(at + std::strlen(key)));
    };
    value("Absolute upper-left X:", x);
    value("Absolute upper-left Y:", y);
    // The search is case-sensitive, so xwininfo's "Border width:" line doesn't overwrite this.
    value("Width:", width);
    value("Height:", height);
  }
  return {x, y, x + width, y + height};
}

TEST(PreviewScrollerOnDisplay, TheScannerSampleShowsItsNegativeSelectionAtFullSizeAndZoomedIn) {
  ASSERT_TRUE(Tarvo::os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  const fs::path folder = SourceFolder();
  const Picture scan = ReadSample(folder / "samples" / "scan.bmp");
  ASSERT_EQ(scan.width, 400);
  ASSERT_EQ(scan.height, 300);
  testing::PreviewHost host(scan.width, scan.height, 3,
                            [&](std::int32_t x, std::int32_t y, std::int32_t p) { return scan.At(x, y, p); });
  // The same four numbers decide what counts as selected in the expected colours below; change
  // them together.
  host.SetFilterRect(140, 90, 330, 250);
  host.paints = true;
  SetPreviewRecord(&host.record);
  PaneFilter filter(host.record);
  NegativeDialog dialog(host.record);
  Tarvo::LinkViewTreeBuilders();
  Tarvo::LinkWindowBuilders();
  LinkDialogBuilders();
  {
    Tarvo::CBuildContext context;
    Tarvo::CView* built = Tarvo::BuildFromLayoutText(
        context,
        "CWindow(width: 320, height: 240, window_title: 'Preview scroller') { PPreviewScroller(width: 320, height: "
        "240) { PPreviewPane(width: 320, height: 240, view_big_coordinates: 1); } }");
    ASSERT_NE(built, nullptr);
    // The builder hands back a plain view pointer; from here the window is owned and is destroyed
    // at the end of this block.
    std::unique_ptr<Tarvo::CWindow> window(static_cast<Tarvo::CContext*>(built)->AsWindow());
    ASSERT_NE(window, nullptr);
    // The child indexes follow the nesting in the layout text above.
    auto* scroller = dynamic_cast<PPreviewScroller*>(window->GetChild(0));
    ASSERT_NE(scroller, nullptr);
    auto* pane = dynamic_cast<PPreviewPane*>(scroller->GetChild(0));
    ASSERT_NE(pane, nullptr);
    // The owner and the position are set before the window opens, so they are in place for its
    // first drawing.
    pane->SetOwningDialog(&dialog);
    pane->CenterOnFilterRect();
    window->CExecutable::Open();
    window->SetTitle("Preview scroller");
    ASSERT_TRUE(WaitFor([] { return ContentOnScreen("Preview scroller").Width() == 320; }));

    // Each shown pixel is the image pixel under it, negative inside the selection.
    auto expected = [&](std::int32_t x, std::int32_t y) {
      // Asked afresh on each call, so the same lambda serves both zoom levels.
      const PreviewRect shown = pane->Cycle().SourceRect();
      const std::int32_t m = pane->Cycle().Magnification();
      // Whole division gives m screen pixels to one image pixel: at magnification 3, x = 159 to
      // 161 all map to shown.left + 53.
      const std::int32_t imageX = shown.left + x / m, imageY = shown.top + y / m;
      const bool selected = imageX >= 140 && imageX < 330 && imageY >= 90 && imageY < 250;
      std::uint32_t colour = 0;
      for (int p = 0; p < 3; ++p) {
        const std::uint8_t sample = scan.At(imageX, imageY, p);
        // The first plane ends up highest: a selected 200, 100, 50 becomes 55, 155, 205, packed as
        // 0x379BCD.
        colour = colour << 8 | (selected ? 255 - sample : sample);
      }
      return colour;
    };
    const std::pair<std::int32_t, std::int32_t> points[] = {{10, 10}, {160, 120}, {40, 200}, {300, 30}, {250, 220}};
    // The screenshot of the window's content is kept whether or not it shows the preview, to be looked at.
    auto showsThePreview = [&](const char* file) {
      std::string mismatch;
      // Each attempt takes a new screenshot and looks up the window's place again, so a late
      // repaint or a moved window only costs another try.
      const bool shown = WaitFor([&] {
        cairo_surface_t* shot = Screenshot();
        const Tarvo::CRectL on = ContentOnScreen("Preview scroller");
        // Cleared on each attempt, so a mismatch seen before the preview was drawn doesn't fail a
        // later good one.
        mismatch.clear();
        for (const auto& [x, y] : points) {
          const std::uint32_t screen = ScreenPixel(shot, on.left + x, on.top + y);
          if (screen != expected(x, y)) {
            mismatch = std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(screen) + " for " +
                       std::to_string(expected(x, y));
          }
        }
        cairo_surface_t* part = cairo_surface_create_for_rectangle(shot, on.left, on.top, on.Width(), on.Height());
        // Goes to the temporary folder and is overwritten by each attempt, so the last one
        // remains.
        cairo_surface_write_to_png(part, (fs::temp_directory_path() / file).c_str());
        cairo_surface_destroy(part);
        cairo_surface_destroy(shot);
        return mismatch.empty();
      });
      // Comparing the text puts the differing point and its two colours in the failure message.
      EXPECT_EQ(mismatch, "");
      return shown;
    };
    EXPECT_TRUE(showsThePreview("preview-scroller-100.png"));
    pane->ZoomInAround(nullptr);
    pane->ZoomInAround(nullptr);
    // The second picture's file name stands for this zoom, so a different step stops the test
    // here.
    ASSERT_EQ(pane->GetZoom(), 3);
    EXPECT_TRUE(showsThePreview("preview-scroller-300.png"));
    window->CExecutable::Close();
  }
  // Runs after the block has destroyed the window and its views.
  ResetPreviewState();
  Tarvo::ShutdownServices();
}

}  // namespace
}  // namespace Project
