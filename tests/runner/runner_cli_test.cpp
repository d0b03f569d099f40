#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

TEST(RunnerCli, WrongCommandLinesExitWithTwoAndSayWhatIsAllowed) {
  TemporaryFolder folder;
  struct Case {
    const char* arguments;
    const char* said;
  };
  const Case cases[] = {
      {"filter Nope a.bmp b.bmp", "the filters are"},
      {"filter twirl a.bmp b.bmp spin=3", "it takes angle"},
      {"filter Twirl a.bmp b.bmp angle=1000", "-999..999"},
      {"filter Ripple a.bmp b.bmp size=huge", "small, medium, large"},
      {"filter Twirl a.bmp b.bmp angle", "is not KEY=VALUE"},
      {"convert a.lvd b.png", "cannot tell the format"},
      {"convert a.lvd b.lvd --rect 1,2,3", "LEFT,TOP,RIGHT,BOTTOM"},
      {"help Nothing", "'list' shows them"},
      {"frobnicate", ""},
  };
  WriteLvd(folder / "a.lvd", MakeDocument(ImageMode::Grey, 8, 2, 2));
  for (const auto& c : cases) {
    const Outcome outcome = RunRunner(c.arguments, folder);
    EXPECT_EQ(outcome.exit, 2) << c.arguments << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << c.arguments << ": " << outcome.err;
  }
}

TEST(RunnerCli, ListsEveryPlugInAndHelpsWithItsKeys) {
  TemporaryFolder folder;
  const Outcome list = RunRunner("list", folder);
  ASSERT_EQ(list.exit, 0);
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 31);
  const Outcome help = RunRunner("help ripple", folder);
  ASSERT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("RplS (size): one of small (Sml) medium (Mdm) large (Lrg); default medium"),
            std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("Depths: 8, 16, 32 bits"), std::string::npos);
}

TEST(RunnerCli, AFailureLeavesAnExistingOutputAsItWas) {
  TemporaryFolder folder;
  std::ofstream(folder / "broken.lvd") << "8BLV but not much more";
  std::ofstream(folder / "out.lvd") << "precious";
  const Outcome outcome = RunRunner("convert broken.lvd out.lvd", folder);
  EXPECT_EQ(outcome.exit, 1);
  EXPECT_NE(outcome.err.find("broken.lvd"), std::string::npos) << outcome.err;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << "one sentence";
  EXPECT_EQ(Slurp(folder / "out.lvd"), "precious");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++files;
  EXPECT_EQ(files, 4) << "broken.lvd, out.lvd, out.txt and err.txt only";
}

TEST(RunnerCli, ConvertsInPlaceAndChangesDepth) {
  TemporaryFolder folder;
  Document doc = Noise(ImageMode::RGB, 8, 9, 4);
  WriteLvd(folder / "a.lvd", doc);
  const Outcome outcome = RunRunner("convert a.lvd a.lvd --depth 16", folder);
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const Document back = ReadLvd(folder / "a.lvd");
  EXPECT_EQ(back.depth, 16);
  EXPECT_EQ(back.Get(0, 3, 2), std::floor(doc.Get(0, 3, 2) * 32768 / 255 + 0.5));
  EXPECT_EQ(RunRunner("convert a.lvd b.lvd --depth 32", folder).exit, 0);
  EXPECT_NEAR(ReadLvd(folder / "b.lvd").Get(0, 0, 0), std::pow((doc.Get(0, 0, 0) / 255 + 0.055) / 1.055, 2.4), 0.01);
}

}  // namespace
}  // namespace standin::test

#include <nlohmann/json.hpp>

namespace standin::test {
namespace {

// The corners of a w x h photo centred at (cx, cy), turned as samples/make-samples draws it.
std::vector<std::pair<double, double>> DrawnCorners(double cx, double cy, double w, double h, double degrees) {
  const double a = degrees * M_PI / 180;
  std::vector<std::pair<double, double>> corners;
  for (auto [u, v] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    corners.emplace_back(cx + u * std::cos(a) - v * std::sin(a), cy + u * std::sin(a) + v * std::cos(a));
  return corners;
}

TEST(RunnerCli, FindPhotosPrintsTheCornersOfThePhotosInTheSampleScan) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const Outcome outcome = RunRunner("find-photos '" + (Samples() / "scan.bmp").string() + "'", folder);
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const auto photos = nlohmann::json::parse(outcome.out).at("photos");
  ASSERT_EQ(photos.size(), 2u) << outcome.out;
  const auto drawn = {DrawnCorners(110, 110, 150, 100, 8), DrawnCorners(290, 200, 120, 140, -12)};
  size_t i = 0;
  for (const auto& corners : drawn) {
    for (size_t c = 0; c < 4; ++c) {
      EXPECT_NEAR(photos[i][c][0].get<double>(), corners[c].first, 3.0) << "photo " << i << " corner " << c;
      EXPECT_NEAR(photos[i][c][1].get<double>(), corners[c].second, 3.0) << "photo " << i << " corner " << c;
    }
    ++i;
  }
}

TEST(RunnerCli, FilterWritesWhatTheEditorMakesAndPrintsALineThatReplaysIt) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const std::string grid = (Samples() / "grid.bmp").string();
  const Outcome first = RunRunner("filter twirl '" + grid + "' a.bmp angle=200 --interpolation bilinear", folder);
  ASSERT_EQ(first.exit, 0) << first.err;
  EXPECT_EQ(first.out, "Angl=200\n");
  const Outcome again = RunRunner(
      "filter Twirl '" + grid + "' b.bmp " + first.out.substr(0, first.out.size() - 1) + " --interpolation bilinear",
      folder);
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(Slurp(folder / "a.bmp"), Slurp(folder / "b.bmp"));

  OpenResult open = Module().Open("BMP", grid);
  ASSERT_TRUE(open.run.Ok());
  Module().Editor().properties.interpolation = InterpolationMethod::Bilinear;
  const RunResult run = Module().Filter("Twirl", open.document, {"Angl=200"});
  Module().Editor().properties.interpolation = InterpolationMethod::Bicubic;
  ASSERT_TRUE(run.Ok());
  const OpenResult written = Module().Open("BMP", folder / "a.bmp");
  ASSERT_TRUE(written.run.Ok());
  EXPECT_EQ(written.document.planes, open.document.planes);
}

// The runner supplies the curve's ends; whole points print in full and a fractional one as the exact value the
// plug-in kept, so the line replays the bytes.
TEST(RunnerCli, ShearsPrintedCurveReplaysTheSameBytes) {
  LUMENVALE_REQUIRE_PLUGIN("Shear");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const std::string grid = (Samples() / "grid.bmp").string();
  const Outcome first = RunRunner("filter shear '" + grid + "' a.bmp ShrP=0,0:40.3,100:10,255", folder);
  ASSERT_EQ(first.exit, 0) << first.err;
  EXPECT_EQ(first.out.find('e'), std::string::npos) << first.out;
  EXPECT_NE(first.out.find(":10,255 UndA=WrpA ShrS=0 ShrE=2\n"), std::string::npos) << "the runner supplies the ends";
  const Outcome again =
      RunRunner("filter shear '" + grid + "' b.bmp " + first.out.substr(0, first.out.size() - 1), folder);
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(Slurp(folder / "a.bmp"), Slurp(folder / "b.bmp"));
}

}  // namespace
}  // namespace standin::test

namespace standin::test {
namespace {

TEST(RunnerCli, ExportPathsCopiesThePathTextAsItComes) {
  LUMENVALE_REQUIRE_PLUGIN("StrokecraftExport");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const std::string path = (Samples() / "triangle.path").string();
  const Outcome outcome = RunRunner(
      "export-paths '" + (Samples() / "grid.bmp").string() + "' out.sk --path 'Tri=" + path + "' PthS=AllP", folder);
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const std::string written = Slurp(folder / "out.sk");
  EXPECT_NE(written.find(Slurp(path)), std::string::npos) << written;
  EXPECT_EQ(written.find('\n'), std::string::npos) << "lines end in CR only";
  EXPECT_NE(written.find("%%Title: (out.sk)\r"), std::string::npos) << "the file's own name, not a temporary one";
}

TEST(RunnerCli, ExportOfOnePathNamedByTheUserNeedsThatPath) {
  LUMENVALE_REQUIRE_PLUGIN("StrokecraftExport");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const std::string path = (Samples() / "triangle.path").string();
  const std::string head = "export-paths '" + (Samples() / "grid.bmp").string() + "' out.sk --path 'Tri=" + path + "'";
  const Outcome missing = RunRunner(head + " PthS=SngP WhcP=Square", folder);
  EXPECT_EQ(missing.exit, 2);
  EXPECT_NE(missing.err.find("no path 'Square'; its paths are Tri"), std::string::npos) << missing.err;
  EXPECT_FALSE(fs::exists(folder / "out.sk"));
  const Outcome found = RunRunner(head + " PthS=SngP WhcP=Tri", folder);
  ASSERT_EQ(found.exit, 0) << found.err;
  EXPECT_NE(Slurp(folder / "out.sk").find(Slurp(path)), std::string::npos);
}

}  // namespace
}  // namespace standin::test
