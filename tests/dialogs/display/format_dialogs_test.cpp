// The format option dialogs and the path export's dialog as the runner shows them on a display, worked with
// xdotool: each choice lands in the written file's header as independent readers see it (Pillow, ImageMagick,
// exrheader, and file for Maya IFF, which none of them reads), and the file equals the one that the same choice
// given as keys writes without a dialog. Cancel writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/base/p_dialog.h"
#include "dialogs/layouts/layout_check.h"
#include "runner_process.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using standin::test::Outcome;
using standin::test::Slurp;
using standin::test::TemporaryFolder;

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    ::pclose(pipe);
  }
  return text;
}

// One window of the run: its title, its layout, and the controls clicked in it in turn; the last one closes it.
// Without controls the window's close box closes it.
struct Window {
  std::string title;
  std::string layout;
  std::vector<std::string> clicks;
};

class FormatDialogRun : public layout_check::LayoutTest {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
    // The dialogs' preferences (window places, kept options) stay in the test's folder.
    ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
    standin::test::WriteLvd(folder_ / "rgba.lvd", standin::test::Noise(standin::ImageMode::RGB, 8, 64, 48, 1));
    standin::test::WriteLvd(folder_ / "grey.lvd", standin::test::Noise(standin::ImageMode::Grey, 8, 64, 48));
  }

  // The display builds the layout with the same solver and font as the offscreen twin here, so a view's centre in
  // the window comes from the layout built here; the window's size is checked against it.
  static std::string Clicks(const Window& window, std::string& size) {
    const layout_check::LoadedLayout layout(window.layout);
    if (!layout.IsLoaded()) return "";
    const Tarvo::CRectL bounds = layout.Dialog().GetBounds();
    size = std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height());
    // The window manager's close button sits at the right of the title bar, just above the window's top right.
    if (window.clicks.empty())
      return "i=$(xwininfo -id $w); x=$(echo \"$i\" | sed -n 's/.*Absolute upper-left X: *//p'); "
             "y=$(echo \"$i\" | sed -n 's/.*Absolute upper-left Y: *//p'); "
             "xdotool mousemove $((x + " +
             std::to_string(bounds.Width()) + " - 9)) $((y - 11)) click 1; ";
    std::string script;
    for (const std::string& click : window.clicks) {
      // "id|keys": the pop-up is held down, and once its menu covers the window below it the keys choose an item.
      const std::size_t bar = click.find('|');
      Tarvo::CView* view = layout.Find(click.substr(0, bar).c_str());
      if (view == nullptr) return "";
      Tarvo::CRectL frame = view->GetBounds();
      view->LocalToContext(frame);
      const std::string at = "xdotool mousemove --window $w " + std::to_string((frame.left + frame.right) / 2) + " " +
                             std::to_string((frame.top + frame.bottom) / 2);
      if (bar == std::string::npos) {
        script += at + " click 1; ";
        continue;
      }
      const std::string below = "import -window $w -crop 60x8+" + std::to_string(frame.left + 4) + "+" +
                                std::to_string(frame.bottom + 6) + " png:- | md5sum";
      script += "b=$(" + below + "); " + at + " mousedown 1; for i in $(seq 100); do [ \"$(" + below +
                ")\" != \"$b\" ] && break; done; xdotool key " + click.substr(bar + 1) + " Return mouseup 1; ";
    }
    return script;
  }

  // Runs the runner with the arguments and works its windows; then the shell words of after, if any.
  Outcome Run(const std::string& arguments, const std::vector<Window>& windows, const std::string& after = "") {
    std::string script;
    std::vector<std::string> sizes;
    for (const Window& window : windows) {
      std::string size;
      const std::string clicks = Clicks(window, size);
      EXPECT_FALSE(clicks.empty()) << window.layout << " does not hold the controls clicked";
      sizes.push_back(size);
      script += "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + window.title +
                "$' | head -1); xdotool windowactivate --sync $w; xdotool getwindowgeometry $w | sed -n "
                "'s/.*Geometry: //p' >>geometry.txt; " +
                (clicks.empty() ? std::string("xdotool key Escape; ") : clicks);
    }
    fs::remove(folder_ / "geometry.txt");
    Outcome outcome{};
    std::thread runner([&] { outcome = standin::test::RunRunner(arguments + " --dialog", folder_, "timeout 60"); });
    Shell("cd '" + folder_.Path().string() + "' && " + script + after);
    runner.join();
    std::istringstream geometry(Slurp(folder_ / "geometry.txt"));
    for (const std::string& size : sizes) {
      std::string shown;
      std::getline(geometry, shown);
      EXPECT_EQ(shown, size) << "the window differs from the layout built here, so the clicks may miss";
    }
    return outcome;
  }

  // The file that the same choice, given as keys, writes without a dialog.
  std::string Scripted(const std::string& in, const std::string& out, const std::string& keys) {
    const Outcome outcome = standin::test::RunRunner("convert " + in + " " + out + " " + keys, folder_);
    EXPECT_EQ(outcome.exit, 0) << outcome.err;
    return Slurp(folder_ / out);
  }

  // The file that the line printed after OK writes without the dialog: it carries the format's --save keys.
  std::string Replayed(const Outcome& ok, const std::string& in, const std::string& out) {
    const std::string line = ok.out.substr(0, ok.out.find('\n'));
    EXPECT_NE(line.find("--save "), std::string::npos) << "no --save words printed: " << ok.out;
    return Scripted(in, out, line);
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  TemporaryFolder folder_;
};

// What ImageMagick's BMP reader logs of the header: the format, the size (negative height: top row first), the
// bits per pixel and the compression.
std::string BmpHeader(const std::string& path) {
  return Output("identify -debug coder -log '%e' '" + path +
                "' 2>&1 | sed -n 's/^ *\\(Format\\|Geometry\\|Bits per pixel\\|Compression\\): //p' | paste -sd,");
}

struct BmpChoice {
  const char* what;
  const char* in;
  std::vector<Window> windows;
  const char* keys;
  const char* header;
};

TEST_F(FormatDialogRun, EveryBmpChoiceIsInTheHeader) {
  const Window basicOK{"BMP Options", "BMP.ora", {"Project/Dialog/OKButton"}};
  const BmpChoice choices[] = {
      {"16 bits, flipped",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/16bit", "BmpFormat/FlipRowOrder", "Project/Dialog/OKButton"}}},
       "--save BtDp=16 --save FlpV=true",
       "MS Windows bitmap,64x-48,16,BI_RGB\n"},
      {"OS/2 falls back to 24 bits",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/OS2", "Project/Dialog/OKButton"}}},
       "--save Pltf=os2 --save BtDp=24",
       "OS/2 Bitmap,64x48\n"},
      {"the image's own 32 bits", "rgba.lvd", {basicOK}, "--save BtDp=32", "MS Windows bitmap,64x48,32,BI_RGB\n"},
      {"8 bits with RLE",
       "grey.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/CompressRLE", "Project/Dialog/OKButton"}}},
       "--save BtDp=8 --save Cmpr=true",
       "MS Windows bitmap,64x48,8,BI_RLE8\n"},
      {"a bitmap's 1 bit", "bitmap.lvd", {basicOK}, "--save BtDp=1", "MS Windows bitmap,64x48,1,BI_RGB\n"},
      {"4 bits",
       "grey.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/4bit", "Project/Dialog/OKButton"}}},
       "--save BtDp=4",
       "MS Windows bitmap,64x48,4,BI_RGB\n"},
      {"an advanced layout",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/R5G6B5", "Project/Dialog/OKButton"}}},
       "--save BtDp=x565",
       "MS Windows bitmap,64x48,16,BI_BITFIELDS\n"},
      {"the advanced X1R5G5B5",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/X1R5G5B5", "Project/Dialog/OKButton"}}},
       "--save BtDp=16",
       "MS Windows bitmap,64x48,16,BI_RGB\n"},
      {"the advanced A1R5G5B5",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/A1R5G5B5", "Project/Dialog/OKButton"}}},
       "--save BtDp=1555",
       "MS Windows bitmap,64x48,16,BI_BITFIELDS\n"},
      {"the advanced X4R4G4B4",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/X4R4G4B4", "Project/Dialog/OKButton"}}},
       "--save BtDp=x444",
       "MS Windows bitmap,64x48,16,BI_BITFIELDS\n"},
      {"the advanced A4R4G4B4",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/A4R4G4B4", "Project/Dialog/OKButton"}}},
       "--save BtDp=4444",
       "MS Windows bitmap,64x48,16,BI_BITFIELDS\n"},
      {"the advanced R8G8B8",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/R8G8B8", "Project/Dialog/OKButton"}}},
       "--save BtDp=24",
       "MS Windows bitmap,64x48,24,BI_RGB\n"},
      {"the advanced X8R8G8B8",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/X8R8G8B8", "Project/Dialog/OKButton"}}},
       "--save BtDp=x888",
       "MS Windows bitmap,64x48,32,BI_BITFIELDS\n"},
      {"the advanced A8R8G8B8",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/A8R8G8B8", "Project/Dialog/OKButton"}}},
       "--save BtDp=32",
       "MS Windows bitmap,64x48,32,BI_RGB\n"},
      {"advanced and back to basic",
       "rgba.lvd",
       {{"BMP Options", "BMP.ora", {"BmpFormat/AdvancedModes"}},
        {"BMP Advanced Modes", "BMPAdvanced.ora", {"BmpFormat/BasicModes"}},
        basicOK},
       "--save BtDp=32",
       "MS Windows bitmap,64x48,32,BI_RGB\n"},
  };
  standin::test::WriteLvd(folder_ / "bitmap.lvd", standin::test::Noise(standin::ImageMode::Bitmap, 1, 64, 48));
  for (const BmpChoice& choice : choices) {
    SCOPED_TRACE(choice.what);
    const Outcome ok = Run(std::string("convert ") + choice.in + " dialog.bmp", choice.windows);
    ASSERT_EQ(ok.exit, 0) << ok.err;
    EXPECT_EQ(BmpHeader(Path("dialog.bmp")), choice.header);
    EXPECT_EQ(Slurp(folder_ / "dialog.bmp"), Scripted(choice.in, "script.bmp", choice.keys));
    EXPECT_EQ(Slurp(folder_ / "dialog.bmp"), Replayed(ok, choice.in, "line.bmp")) << ok.out;
  }
}

TEST_F(FormatDialogRun, CancelAndTheCloseBoxWriteNothing) {
  std::ofstream(folder_ / "kept.bmp") << "kept";
  const Outcome cancel =
      Run("convert rgba.lvd kept.bmp", {{"BMP Options", "BMP.ora", {"Project/Dialog/CancelButton"}}});
  EXPECT_EQ(cancel.exit, 130) << cancel.err;
  EXPECT_EQ(Slurp(folder_ / "kept.bmp"), "kept");
  const Outcome closed = Run("convert rgba.lvd kept.tga", {{"Targa Options", "Targa.ora", {}}});
  EXPECT_EQ(closed.exit, 130) << closed.err;
  EXPECT_FALSE(fs::exists(folder_ / "kept.tga"));
}

// Pillow's reading of a Targa file: its decoder (raw or tga_rle) and the pixel layout of the file.
std::string TargaHeader(const std::string& path) {
  return Output("/usr/bin/python3 -c \"from PIL import Image; t = Image.open('" + path +
                "').tile[0]; print(t[0], t[3][0])\"");
}

TEST_F(FormatDialogRun, EveryTargaChoiceIsInTheHeader) {
  struct Choice {
    std::vector<const char*> clicks;
    const char* keys;
    const char* header;
  };
  const Choice choices[] = {
      {{"TargaFormat/16BitsPerPixel", "TargaFormat/CompressRLE"}, "--save BtDp=16 --save Cmpr=true", "tga_rle BGR;5\n"},
      {{"TargaFormat/24BitsPerPixel"}, "--save BtDp=24", "raw BGR\n"},
      {{"TargaFormat/CompressRLE"}, "--save BtDp=32 --save Cmpr=true", "tga_rle BGRA\n"},
  };
  for (const Choice& choice : choices) {
    std::vector<std::string> clicks(choice.clicks.begin(), choice.clicks.end());
    clicks.push_back("Project/Dialog/OKButton");
    const Outcome ok = Run("convert rgba.lvd dialog.tga", {{"Targa Options", "Targa.ora", clicks}});
    ASSERT_EQ(ok.exit, 0) << ok.err;
    EXPECT_EQ(TargaHeader(Path("dialog.tga")), choice.header) << choice.keys;
    EXPECT_EQ(Slurp(folder_ / "dialog.tga"), Scripted("rgba.lvd", "script.tga", choice.keys)) << choice.keys;
    EXPECT_EQ(Slurp(folder_ / "dialog.tga"), Replayed(ok, "rgba.lvd", "line.tga")) << ok.out;
  }
}

TEST_F(FormatDialogRun, TheIffPlatformChosenIsTheFilesKind) {
  const Outcome maya =
      Run("convert rgba.lvd dialog.iff", {{"IFF Options", "aiff.ora", {"IFFFormat/Maya", "Project/Dialog/OKButton"}}});
  ASSERT_EQ(maya.exit, 0) << maya.err;
  EXPECT_EQ(Output("file -b '" + Path("dialog.iff") + "'"), "Alias Maya Image File\n");
  EXPECT_EQ(Slurp(folder_ / "dialog.iff"), Scripted("rgba.lvd", "script.iff", "--save Pltf=maya"));
  EXPECT_EQ(Slurp(folder_ / "dialog.iff"), Replayed(maya, "rgba.lvd", "line.iff")) << maya.out;

  const Outcome amiga =
      Run("convert rgba.lvd dialog.iff",
          {{"IFF Options", "aiff.ora", {"IFFFormat/Maya", "IFFFormat/Amiga", "Project/Dialog/OKButton"}}});
  ASSERT_EQ(amiga.exit, 0) << amiga.err;
  EXPECT_EQ(Output("identify -format '%wx%h' '" + Path("dialog.iff") + "' 2>/dev/null"), "64x48");
  EXPECT_EQ(Slurp(folder_ / "dialog.iff"), Scripted("rgba.lvd", "script.iff", "--save Pltf=amiga"));
  EXPECT_EQ(Slurp(folder_ / "dialog.iff"), Replayed(amiga, "rgba.lvd", "line.iff")) << amiga.out;
}

TEST_F(FormatDialogRun, EveryOpenExrCompressionIsInTheHeader) {
  struct Choice {
    const char* radio;
    int value;
    const char* name;
  };
  const Choice choices[] = {{"OpenEXRFormat/CompressionNone", 0, "none"},
                            {"OpenEXRFormat/CompressionRLE", 1, "run-length encoding"},
                            {"OpenEXRFormat/CompressionZlib", 2, "zip, individual scanlines"},
                            {"OpenEXRFormat/CompressionPXR24", 5, "pxr24"},
                            {"OpenEXRFormat/CompressionPIZ", 4, "piz"}};
  for (const Choice& choice : choices) {
    const Outcome ok =
        Run("convert rgba.lvd dialog.exr",
            {{"OpenEXR Write Options", "OpenEXRWriteOptions.ora", {choice.radio, "Project/Dialog/OKButton"}}});
    ASSERT_EQ(ok.exit, 0) << ok.err;
    EXPECT_EQ(Output("exrheader '" + Path("dialog.exr") + "' | sed -n 's/^compression (type compression): //p'"),
              std::string(choice.name) + "\n");
    EXPECT_EQ(Slurp(folder_ / "dialog.exr"),
              Scripted("rgba.lvd", "script.exr", "--save Cmpr=" + std::to_string(choice.value)))
        << choice.radio;
    EXPECT_EQ(Slurp(folder_ / "dialog.exr"), Replayed(ok, "rgba.lvd", "line.exr")) << ok.out;
  }
}

// With the transparency and an alpha channel both there, the alpha radios say which of the two is written as the
// file's alpha channel: the two choices write different files, and each dialog's file equals its scripted one.
TEST_F(FormatDialogRun, TheOpenExrAlphaChoiceDecidesWhichPlaneIsWritten) {
  standin::Document layers = standin::test::Noise(standin::ImageMode::RGB, 8, 64, 48, 2, 3);
  layers.transparency = true;
  standin::test::WriteLvd(folder_ / "layers.lvd", layers);
  const std::string asTransparency = Scripted("layers.lvd", "script.exr", "--save AChn=3");
  const std::string asChannel = Scripted("layers.lvd", "script.exr", "--save AChn=4");
  ASSERT_FALSE(asTransparency.empty());
  EXPECT_NE(asTransparency, asChannel) << "the choice does not reach the file";

  struct Choice {
    std::vector<std::string> clicks;
    const std::string* file;
  };
  const Choice choices[] = {
      {{"OpenEXRFormat/AlphaAsAlphaChannel", "Project/Dialog/OKButton"}, &asChannel},
      {{"OpenEXRFormat/AlphaAsAlphaChannel", "OpenEXRFormat/AlphaAsTransparency", "Project/Dialog/OKButton"},
       &asTransparency},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.clicks.size());
    const Outcome ok =
        Run("convert layers.lvd dialog.exr", {{"OpenEXR Write Options", "OpenEXRWriteOptions.ora", choice.clicks}});
    ASSERT_EQ(ok.exit, 0) << ok.err;
    EXPECT_EQ(Output("exrheader '" + Path("dialog.exr") + "' | grep -c '^ *[ABGR], '"), "4\n");
    EXPECT_EQ(Slurp(folder_ / "dialog.exr"), *choice.file);
    EXPECT_EQ(Slurp(folder_ / "dialog.exr"), Replayed(ok, "layers.lvd", "line.exr")) << ok.out;
  }
}

std::string Window(const std::string& title) {
  return "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
         "$' | head -1); xdotool windowactivate --sync $w; ";
}

// Opening a file with its options dialog, as the editor does: the module runs here, its dialog on the display.
TEST_F(FormatDialogRun, TheOpenExrReadChoiceDecidesWhetherTheFourthChannelIsTheTransparency) {
  const Outcome made = standin::test::RunRunner("convert rgba.lvd rgba.exr", folder_);
  ASSERT_EQ(made.exit, 0) << made.err;
  const char* shots = std::getenv("LUMENVALE_SHOTS");
  struct Choice {
    const char* radio;
    bool transparency;
  };
  for (const Choice& choice :
       {Choice{"OpenEXRFormat/AlphaAsAlphaChannel", false}, Choice{"OpenEXRFormat/AlphaAsTransparency", true}}) {
    std::string size;
    const std::string clicks =
        Clicks({"OpenEXR Read Options", "OpenEXRReadOptions.ora", {choice.radio, "Project/Dialog/OKButton"}}, size);
    const std::string shot =
        shots != nullptr ? "import -window $w '" + std::string(shots) + "/openexr-read-options.png'; " : "";
    std::thread user([&] { Shell(Window("OpenEXR Read Options") + shot + clicks); });
    standin::FormatOptions options;
    options.playMode = standin::PlayMode::Dialog;
    const standin::OpenResult opened =
        standin::test::Module().Editor().OpenFile("OpenEXR", folder_ / "rgba.exr", options);
    user.join();
    ASSERT_TRUE(opened.run.Ok()) << opened.run.result;
    EXPECT_EQ(opened.document.transparency, choice.transparency) << choice.radio;
  }
}

// After OK the export asks where to write in the save panel, which proposes OUT, its folder and its name: Return
// takes it. The line printed gives the same file without the dialog.
TEST_F(FormatDialogRun, ThePathExportWritesTheChosenPath) {
  const fs::path samples = standin::test::Samples();
  std::ofstream(folder_ / "square.path") << "1 2\n8 0 0\n8 0 32\n8 32 32\n8 32 0\n";
  const std::string paths = " --path Triangle=" + (samples / "triangle.path").string() + " --path Square=square.path";
  const std::string panel =
      "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose a file name' | head -1); "
      "xdotool windowactivate --sync $p key Return";
  fs::create_directory(folder_ / "out");
  fs::create_directory(folder_ / "script");
  const Outcome ok = Run("export-paths rgba.lvd out/dialog.sk" + paths,
                         {{"Export Paths to File", "StrokecraftExport.ora", {"Project/Dialog/OKButton"}}}, panel);
  ASSERT_EQ(ok.exit, 0) << ok.err;
  EXPECT_EQ(ok.err, "") << "OUT itself was written";
  EXPECT_EQ(ok.out, "PthS=SngP WhcP=Triangle" + paths + "\n");
  const Outcome script =
      standin::test::RunRunner("export-paths rgba.lvd script/dialog.sk" + paths + " PthS=SngP WhcP=Triangle", folder_);
  ASSERT_EQ(script.exit, 0) << script.err;
  EXPECT_EQ(Slurp(folder_ / "out" / "dialog.sk"), Slurp(folder_ / "script" / "dialog.sk")) << "the target path, chosen";
  EXPECT_FALSE(fs::exists(folder_ / "dialog.sk")) << "the panel proposed the working folder, not OUT's";

  // From the menu's end: Square, then Triangle and All Paths, the separators passed over.
  struct Choice {
    const char* keys;
    const char* words;
  };
  for (const Choice& choice : {Choice{"Up", "PthS=SngP WhcP=Square"}, Choice{"Up Up Up", "PthS=AllP"}}) {
    fs::remove(folder_ / "out" / "dialog.sk");  // else the panel asks whether to replace it
    const Outcome chosen =
        Run("export-paths rgba.lvd out/dialog.sk" + paths,
            {{"Export Paths to File",
              "StrokecraftExport.ora",
              {std::string("Project/StrokecraftExport/Popup|") + choice.keys, "Project/Dialog/OKButton"}}},
            panel);
    ASSERT_EQ(chosen.exit, 0) << chosen.err;
    const Outcome scripted =
        standin::test::RunRunner("export-paths rgba.lvd script/dialog.sk" + paths + " " + choice.words, folder_);
    ASSERT_EQ(scripted.exit, 0) << scripted.err;
    EXPECT_EQ(Slurp(folder_ / "out" / "dialog.sk"), Slurp(folder_ / "script" / "dialog.sk")) << choice.words;
    const Outcome replayed = standin::test::RunRunner(
        "export-paths rgba.lvd script/dialog.sk " + chosen.out.substr(0, chosen.out.find('\n')), folder_);
    ASSERT_EQ(replayed.exit, 0) << replayed.err;
    EXPECT_EQ(Slurp(folder_ / "out" / "dialog.sk"), Slurp(folder_ / "script" / "dialog.sk")) << chosen.out;
  }

  const Outcome cancel = Run("export-paths rgba.lvd cancelled.sk" + paths,
                             {{"Export Paths to File", "StrokecraftExport.ora", {"Project/Dialog/CancelButton"}}});
  EXPECT_EQ(cancel.exit, 130) << cancel.err;
  EXPECT_FALSE(fs::exists(folder_ / "cancelled.sk"));

  // The panel cancelled: OUT, proposed there, stays as it was.
  std::ofstream(folder_ / "kept.sk") << "kept";
  const Outcome escaped =
      Run("export-paths rgba.lvd kept.sk" + paths,
          {{"Export Paths to File", "StrokecraftExport.ora", {"Project/Dialog/OKButton"}}},
          "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose a file name' | head -1); "
          "xdotool windowactivate --sync $p key Escape");
  EXPECT_EQ(escaped.exit, 130) << escaped.err;
  EXPECT_EQ(Slurp(folder_ / "kept.sk"), "kept");

  // The panel pointed at another file: the export writes that one, and the runner says so rather than "cancelled".
  const std::string elsewhere =
      "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose a file name' | head -1); "
      "xdotool windowactivate --sync $p key ctrl+a type \"$PWD/elsewhere.sk\"; xdotool key Return";
  const Outcome moved =
      Run("export-paths rgba.lvd dialog-out.sk" + paths,
          {{"Export Paths to File", "StrokecraftExport.ora", {"Project/Dialog/OKButton"}}}, elsewhere);
  EXPECT_EQ(moved.exit, 0) << moved.err;
  EXPECT_NE(moved.err.find(Path("elsewhere.sk")), std::string::npos) << moved.err;
  EXPECT_NE(moved.err.find("dialog-out.sk was not written"), std::string::npos) << moved.err;
  EXPECT_FALSE(fs::exists(folder_ / "dialog-out.sk"));
  const Outcome target = standin::test::RunRunner(
      "export-paths rgba.lvd script/elsewhere.sk" + paths + " PthS=SngP WhcP=Triangle", folder_);
  ASSERT_EQ(target.exit, 0) << target.err;
  EXPECT_EQ(Slurp(folder_ / "elsewhere.sk"), Slurp(folder_ / "script" / "elsewhere.sk"));

  // Another name in the runner's own folder, which goes when the run ends: the runner says nothing was kept.
  const std::string inside =
      "p=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose a file name' | head -1); "
      "t=$(ls -d .inside.sk.part-*)/other.sk; xdotool windowactivate --sync $p key ctrl+a type \"$t\"; "
      "xdotool key Return";
  const Outcome lost = Run("export-paths rgba.lvd inside.sk" + paths,
                           {{"Export Paths to File", "StrokecraftExport.ora", {"Project/Dialog/OKButton"}}}, inside);
  EXPECT_EQ(lost.exit, 1) << lost.err;
  EXPECT_NE(lost.err.find("nothing was kept"), std::string::npos) << lost.err;
  EXPECT_FALSE(fs::exists(folder_ / "inside.sk"));
}

}  // namespace
}  // namespace Project
