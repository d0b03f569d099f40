/*
 * Exports paths through the module and compares the resulting file byte for byte with text built
 * here. Export turns "key=value" words and a destination into a descriptor, runs the export and
 * reads the file back; Frame gives the fixed opening lines, after which a test appends the
 * expected path text and trailer. The conversion from pixels to points is also tested directly,
 * since the bounds in the frame depend on it. The disk test changes the signal handling and file
 * size limit of the whole process and has to put both back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "formats/pathexport/point_text.h"
#include "support/harness.h"

// The path export as the editor runs it, through the module's entry.
namespace {

using standin::test::Module;
using standin::test::TemporaryFolder;

constexpr char kExport[] = "StrokecraftExport";

std::string Slurp(const std::filesystem::path& path) {
  // Binary mode keeps the bare carriage returns that end the lines of the export.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

standin::Document Paper(int width, int height, double resolution, std::vector<standin::Path> paths = {}) {
  standin::Document doc = standin::test::Noise(standin::ImageMode::RGB, 8, width, height);
  doc.resolution = resolution;
  doc.paths = std::move(paths);
  if (!doc.paths.empty()) doc.targetPath = 0;
  return doc;
}

// An empty text can mean an empty file or no file at all; written tells the two apart.
struct Exported {
  standin::RunResult run;
  std::string text;
  bool written = false;
};

// Without withFile the descriptor names no destination, and out serves just to look for a file
// afterwards. The interrupt flag is passed by address, so it must live until the export returns.
Exported Export(const standin::Document& doc, const std::filesystem::path& out, const std::vector<std::string>& words,
                bool withFile = true, const std::atomic<bool>* interrupt = nullptr,
                std::function<void(int32_t, int32_t)> progress = {}) {
  auto& h = Module();
  auto keys = h.Keys(kExport, words);
  if (withFile) keys->Put(standin::MakeFourCC("In  "), standin::Value{standin::AliasValue{out.string()}});
  standin::FormatOptions options;
  options.descriptor = keys;
  options.interrupt = interrupt;
  options.progress = std::move(progress);
  Exported result;
  result.run = h.Editor().ExportPaths(kExport, doc, options);
  // This sees a file left by an earlier export as well, so a test that expects no file needs a
  // name not used before.
  result.written = std::filesystem::exists(out);
  if (result.written) result.text = Slurp(out);
  return result;
}

std::string Frame(const std::string& title, const std::string& box, const std::string& hiRes) {
  return "%!LF-Orsel-2.0\r%%Creator: Orsel Lumenvale(TM) Pen Path Export 7.0\r%%Title: (" + title +
         ")\r%%DocumentNeededResources: procset Orsel_packedarray 2.0 0\r%%+ procset Orsel_StrokecraftA_SK3 1.0 "
         "1\r%%ColorUsage: Black&White\r%%BoundingBox: 0 0 " +
         box + "\r%%HiResBoundingBox: 0 0 " + hiRes + "\r%SK3_Cropmarks: 0 0 " + hiRes +
         "\r%%DocumentPreview: None\r%%EndComments\r%%BeginProlog\r%%IncludeResource: procset Orsel_packedarray 2.0 "
         "0\rOrsel_packedarray /initialize get exec\r%%IncludeResource: procset Orsel_StrokecraftA_SK3 1.0 "
         "1\r%%EndProlog\r%%BeginSetup\rOrsel_StrokecraftA_SK3 /initialize get exec\rn\r%%EndSetup\r0.0 0.0 0.0 1.0 "
         "k\r0 i 0 J 0 j 1 w 4 M []0 d\r%%Note:\r";
}

TEST(PathExportText, PointForms) {
  struct Case {
    std::int32_t fixed;
    const char* integer;
    const char* decimal;
  };
  // The values are 16.16 fixed point: 15744369 / 65536 is 240.240005. The integer form cuts toward
  // zero, so the negative gives -240 and not -241; the decimal form keeps up to four places and
  // drops trailing zeros.
  const Case cases[] = {
      {15744369, "240", "240.24"},      {612 << 16, "612", "612"},
      {610 << 16, "610", "610"},        {static_cast<std::int32_t>(1028.571428 * 65536), "1028", "1028.5714"},
      {-(15744369), "-240", "-240.24"}, {0, "0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Project::IntegerPoints(c.fixed), c.integer);
    EXPECT_EQ(Project::DecimalPoints(c.fixed), c.decimal);
  }
  std::int32_t points = 0;
  EXPECT_TRUE(Project::PointsFromPixels(1000, 72 << 16, points));
  EXPECT_EQ(points, 65536000);
  // 1001 pixels at 300 per inch are 1001 * 72 / 300 = 240.24 points, or 15744368.64 in fixed
  // point. The expected 15744369 shows that the result is rounded, not cut.
  EXPECT_TRUE(Project::PointsFromPixels(1001, 300 << 16, points));
  EXPECT_EQ(points, 15744369);
  EXPECT_TRUE(Project::PointsFromPixels(32767, 72 << 16, points));
  // 32767 * 72 / 71 is about 33228 points, more than the whole part of a signed 16.16 number can
  // hold. A resolution of zero is refused instead of divided by.
  EXPECT_FALSE(Project::PointsFromPixels(32767, 71 << 16, points));
  EXPECT_FALSE(Project::PointsFromPixels(5, 0, points));
}

TEST(PathExport, BoundsAllPathsAndOnePath) {
  ASSERT_TRUE(Module().HasPlugin(kExport));
  TemporaryFolder folder;
  // The first "Beta" has no line end, which shows that path texts are joined as they stand: with
  // all paths exported, "5 6 m" runs straight into "second beta".
  const standin::Document doc =
      Paper(1001, 1001, 300, {{"Alpha", "1 2 m\r3 4 l\r"}, {"Beta", "5 6 m"}, {"Beta", "second beta\r"}});
  const std::string frame = Frame("out.sk", "240 240", "240.24 240.24");
  const std::string trailer = "%%Trailer\r%%EOF\r";

  Exported bounds = Export(doc, folder / "out.sk", {});
  ASSERT_TRUE(bounds.run.Ok());
  EXPECT_EQ(bounds.text, frame + trailer);

  Exported all = Export(doc, folder / "out.sk", {"PthS=AllP"});
  ASSERT_TRUE(all.run.Ok());
  EXPECT_EQ(all.text, frame + "1 2 m\r3 4 l\r5 6 msecond beta\r" + trailer);

  // The first of two equal names; a name that matches nothing exports the bounds.
  Exported one = Export(doc, folder / "out.sk", {"PthS=SngP", "WhcP=Beta"});
  ASSERT_TRUE(one.run.Ok());
  EXPECT_EQ(one.text, frame + "5 6 m" + trailer);
  // The name differs from "Beta" in case alone, so this also fixes that names are matched with
  // regard to case.
  Exported none = Export(doc, folder / "out.sk", {"PthS=SngP", "WhcP=beta"});
  ASSERT_TRUE(none.run.Ok());
  EXPECT_EQ(none.text, frame + trailer);

  // Replaying what the single-path export recorded gives the same bytes.
  ASSERT_TRUE(one.run.recorded != nullptr);
  // With the old file gone, the bytes read below must come from the replay. No destination is
  // added to the descriptor, so the recorded one has to carry it.
  std::filesystem::remove(folder / "out.sk");
  standin::FormatOptions replay;
  replay.descriptor = one.run.recorded;
  ASSERT_TRUE(Module().Editor().ExportPaths(kExport, doc, replay).Ok());
  EXPECT_EQ(Slurp(folder / "out.sk"), one.text);
}

TEST(PathExport, RefusalsWriteNothing) {
  ASSERT_TRUE(Module().HasPlugin(kExport));
  TemporaryFolder folder;
  // Up to 32767 points pass (30000 pixels at 66 per inch are 32727.27 points); more do not.
  Exported edge = Export(Paper(30000, 1, 66), folder / "edge.sk", {});
  EXPECT_TRUE(edge.run.Ok());
  EXPECT_NE(edge.text.find("%%BoundingBox: 0 0 32727 1\r"), std::string::npos);
  // 30000 * 72 / 65.9 is about 32776.9 points, just past the limit.
  Exported big = Export(Paper(30000, 1, 65.9), folder / "big.sk", {});
  EXPECT_FALSE(big.run.Ok());
  EXPECT_FALSE(big.written);
  // Silent without a destination: a failure, not a success that wrote nothing.
  Exported nowhere = Export(Paper(10, 10, 72), folder / "none.sk", {"PthS=AllP"}, false);
  EXPECT_FALSE(nowhere.run.Ok());
  // Folders of a scripted destination are made when the file is written.
  Exported deep = Export(Paper(10, 10, 72), folder / "a" / "b" / "deep.sk", {});
  EXPECT_TRUE(deep.run.Ok());
  EXPECT_TRUE(deep.written);
}

TEST(PathExport, AbortAfterTwoPathsKeepsTheTrailer) {
  ASSERT_TRUE(Module().HasPlugin(kExport));
  TemporaryFolder folder;
  const standin::Document doc = Paper(72, 72, 72, {{"a", "A\r"}, {"b", "B\r"}, {"c", "C\r"}});
  std::atomic<bool> stop{false};
  // The flag goes up inside the progress call for the second path, so the export meets it before
  // the third: "C" is missing, yet the file is still closed with its trailer while the run reports
  // failure.
  Exported cut = Export(doc, folder / "cut.sk", {"PthS=AllP"}, true, &stop, [&](int32_t done, int32_t) {
    if (done == 2) stop = true;
  });
  EXPECT_FALSE(cut.run.Ok());
  EXPECT_EQ(cut.text, Frame("cut.sk", "72 72", "72 72") + "A\rB\r%%Trailer\r%%EOF\r");
}

TEST(PathExport, TitleKeepsParenthesesAndHidesLineBreaks) {
  ASSERT_TRUE(Module().HasPlugin(kExport));
  TemporaryFolder folder;
  // The file name really contains a carriage return. Written as it is, it would end the title line
  // early, so a question mark is expected in its place; the backslash and the parentheses stay
  // unescaped.
  Exported odd = Export(Paper(72, 72, 72), folder / "a(b)\\c\rd.sk", {});
  ASSERT_TRUE(odd.run.Ok());
  EXPECT_NE(odd.text.find("%%Title: (a(b)\\c?d.sk)\r%%Document"), std::string::npos) << odd.text;
}

TEST(PathExport, AFullDiskIsAFailedExport) {
  ASSERT_TRUE(Module().HasPlugin(kExport));
  TemporaryFolder folder;
  const standin::Document doc = Paper(72, 72, 72, {{"a", std::string(5000, 'x')}});
  // A write past the file size limit raises SIGXFSZ, which by default ends the process. With the
  // signal ignored the write fails with an error that the export can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // The whole file would take over 5600 bytes. Limits of 10 and 600 stop it within the opening
  // lines, 3000 and 5500 within the 5000 bytes of path text.
  for (rlim_t limit : {rlim_t{10}, rlim_t{600}, rlim_t{3000}, rlim_t{5500}}) {
    rlimit small = old;
    // Lowering the soft limit alone lets an ordinary process raise it again afterwards.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    Exported full = Export(doc, folder / "full.sk", {"PthS=AllP"});
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(full.run.Ok()) << limit;
    // A failed export must leave no options behind that could be replayed as if it had succeeded.
    EXPECT_TRUE(full.run.recorded == nullptr || full.run.recorded->items.empty()) << limit;
  }
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
