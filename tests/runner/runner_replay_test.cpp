// The line that `filter` prints replays the run: for every filter and random keys across their ranges, running
// the printed line again writes the same bytes and prints the same line; so does every option that changes the
// bytes, which the line carries too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Built in steps: one long concatenation sets off a false overlap warning of the compiler.
std::string Word(const std::string& code, const std::string& value) {
  std::string word = code;
  word += '=';
  word += value;
  return word;
}

// A KEY=VALUE word with a random value that the key's range allows; empty for keys left at their default.
std::string RandomWord(const PluginSpec& plugin, const KeySpec& key, std::mt19937& random) {
  std::string code = key.code;
  code.erase(code.find_last_not_of(' ') + 1);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  switch (key.type) {
    case KeyType::Integer: {
      const double lo = std::max(key.minimum, -1e6), hi = std::min(key.maximum, 1e6);
      return Word(code, std::to_string(std::uniform_int_distribution<int64_t>(int64_t(lo), int64_t(hi))(random)));
    }
    case KeyType::Float:
      return Word(code, Decimal(uniform(key.minimum, key.maximum)));
    case KeyType::Boolean:
      return Word(code, random() % 2 ? "true" : "false");
    case KeyType::Enumerated:
      return Word(code, key.choices[random() % key.choices.size()].name);
    case KeyType::Point: {
      std::string point = Decimal(uniform(0, 1));
      point += ',';
      point += Decimal(uniform(0, 1));
      return Word(code, point);
    }
    case KeyType::Points: {
      std::vector<int> rows(2 + random() % 4);
      for (int& row : rows) row = int(random() % 129);  // a short image takes rows 0..128
      std::sort(rows.begin(), rows.end());
      rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
      if (rows.size() < 2) rows = {0, 128};
      std::string points;
      for (int row : rows) {
        if (!points.empty()) points += ':';
        points += Decimal(uniform(-50, 50));
        points += ',';
        points += std::to_string(row);
      }
      return Word(code, points);
    }
    case KeyType::Alias: {
      std::string path = "'";
      path += "a map.lvd";  // a name that the printed line must quote
      path += '\'';
      return Word(code, path);
    }
    case KeyType::Reference:
      break;
  }
  (void)plugin;
  return {};
}

TEST(RunnerReplay, EveryFiltersPrintedLineReplaysTheSameBytesForRandomKeys) {
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 40, 32));
  fs::copy_file(Samples() / "map.lvd", folder / "a map.lvd");
  std::mt19937 random(20261229);
  for (const auto& plugin : Plugins()) {
    if (plugin.kind != PluginKind::Filter || !plugin.available) continue;
    for (int round = 0; round < 4; ++round) {
      std::string words;
      for (const auto& key : plugin.keys)
        if (std::string(key.code) != "ShrS" && std::string(key.code) != "ShrE")  // the runner supplies the ends
        {
          words += ' ';
          words += RandomWord(plugin, key, random);
        }
      const std::string head = std::string("filter ") + plugin.name + " in.lvd ";
      const Outcome first = RunRunner(head + "a.lvd" + words, folder);
      ASSERT_EQ(first.exit, 0) << head << words << ": " << first.err;
      ASSERT_FALSE(first.out.empty());
      const std::string line = first.out.substr(0, first.out.size() - 1);
      const Outcome again = RunRunner(head + "b.lvd " + line, folder);
      ASSERT_EQ(again.exit, 0) << line << ": " << again.err;
      EXPECT_EQ(again.out, first.out) << words;
      EXPECT_EQ(Slurp(folder / "a.lvd"), Slurp(folder / "b.lvd")) << plugin.name << words << " replayed as " << line;
    }
  }
}

// Values print in the fewest digits that give back what the plug-in stored, and values that it would change rather
// than keep are refused before the run.
TEST(RunnerReplay, ValuesPrintShortAndValuesThatWouldNotBeKeptAreRefused) {
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 40, 32));
  const Outcome flare = RunRunner("filter LensFlare in.lvd out.lvd centre=0.2,0.7", folder);
  ASSERT_EQ(flare.exit, 0) << flare.err;
  EXPECT_EQ(flare.out, "Brgh=100 FlrC=0.2,0.7 Lns=Zm\n");
  std::string many = "ShrP=0,0";
  for (int row = 1; row <= 50; ++row) many += ":1," + std::to_string(row);
  const std::pair<std::string, const char*> refused[] = {
      {"LensFlare in.lvd out.lvd centre=1e308,0.5", "centre takes numbers within"},
      {"RadialBlur in.lvd out.lvd centre=1.5,0.5", "centre takes fractions of the image, 0..1"},
      {"Shear in.lvd out.lvd " + many, "points takes 2 to 50 points, not 51"},
      {"Shear in.lvd out.lvd ShrP=0,0:99999,100", "horizontal offset lies in -32767..32767"},
      {"Shear in.lvd out.lvd ShrP=0,0:4,100.5", "row is a whole number, not 100.5"},
      {"Shear in.lvd out.lvd ShrP=0,0:4,100 ShrE=7", "last takes a point's index, 0..1, not 7"},
  };
  for (const auto& [arguments, said] : refused) {
    const Outcome outcome = RunRunner("filter " + arguments, folder);
    EXPECT_EQ(outcome.exit, 2) << arguments << ": " << outcome.err;
    EXPECT_TRUE(Contains(outcome.err, said)) << arguments << ": " << outcome.err;
  }
}

// Each option alone changes the bytes (else its case would prove nothing), the printed line carries it, and the
// line alone, after IN and OUT, gives the same bytes again.
TEST(RunnerReplay, ThePrintedLineCarriesEveryOptionThatChangesTheBytes) {
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 40, 32, 1));
  Document mask = MakeDocument(ImageMode::Grey, 8, 40, 32);
  for (size_t i = 0; i < mask.planes[0].size(); ++i) mask.planes[0][i] = uint8_t(i * 7);
  WriteLvd(folder / "a mask.lvd", mask);
  ASSERT_EQ(RunRunner("convert in.lvd in.exr", folder).exit, 0);
  struct Case {
    const char* filter;
    const char* in;
    const char* out;
    const char* keys;
    const char* option;
  };
  const Case cases[] = {
      {"Twirl", "in.lvd", ".lvd", "", "--rect 4,4,30,20"},
      {"Twirl", "in.lvd", ".lvd", "", "--mask 'a mask.lvd'"},
      {"Twirl", "in.lvd", ".lvd", "", "--depth 16"},
      {"Twirl", "in.lvd", ".lvd", "", "--interpolation nearest"},
      {"Tiles", "in.lvd", ".lvd", "FlRs=1 FlCl=foreground", "--foreground ff8000"},
      {"Tiles", "in.lvd", ".lvd", "FlRs=1", "--background 0080ff"},
      {"Twirl", "in.lvd", ".bmp", "", "--ppi 300"},
      {"Twirl", "in.lvd", ".bmp", "", "--save FlpV=true"},
      {"Twirl", "in.exr", ".lvd", "", "--open AChn=0"},  // carried, though nothing here shows it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const std::string head = std::string("filter ") + c.filter + " " + c.in + " ", out = c.out;
    const Outcome plain = RunRunner(head + "plain" + out + " " + c.keys, folder);
    ASSERT_EQ(plain.exit, 0) << plain.err;
    const Outcome first = RunRunner(head + "first" + out + " " + c.keys + " " + c.option, folder);
    ASSERT_EQ(first.exit, 0) << first.err;
    const std::string line = first.out.substr(0, first.out.find('\n'));
    EXPECT_TRUE(Contains(line, c.option)) << line;
    if (std::string(c.option).rfind("--open", 0) != 0) {
      EXPECT_TRUE(Slurp(folder / ("first" + out)) != Slurp(folder / ("plain" + out))) << "the option changes nothing";
    }
    const Outcome again = RunRunner(head + "again" + out + " " + line, folder);
    ASSERT_EQ(again.exit, 0) << line << ": " << again.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_TRUE(Slurp(folder / ("again" + out)) == Slurp(folder / ("first" + out))) << line;
  }
}

// The line is printed before the output replaces OUT: where it cannot be written, the run fails and OUT stays as
// it was, or is not made.
TEST(RunnerReplay, ALineThatCannotBePrintedLeavesOutAsItWas) {
  TemporaryFolder folder;
  WriteLvd(folder / "in.lvd", Noise(ImageMode::RGB, 8, 40, 32));
  std::ofstream(folder / "kept.lvd") << "kept";
  for (const char* out : {"kept.lvd", "new.lvd", "new.bmp"}) {
    const Outcome full =
        RunRunner(std::string("filter Twirl in.lvd ") + out, folder, "sh -c 'exec \"$0\" \"$@\" >/dev/full'");
    EXPECT_EQ(full.exit, 1);
    EXPECT_TRUE(Contains(full.err, std::string("cannot write the replay line to standard output: No space left on "
                                               "device; ") +
                                       out + " was not written."))
        << full.err;
  }
  EXPECT_EQ(Slurp(folder / "kept.lvd"), "kept");
  EXPECT_FALSE(fs::exists(folder / "new.lvd"));
  EXPECT_FALSE(fs::exists(folder / "new.bmp"));
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
}

// Crop and Straighten has no dialog: --dialog says so once, in the same words with a display named and without
// one, and the run goes on as without it.
TEST(RunnerReplay, CropWithTheDialogOptionSaysOnceThatItHasNoneAndRuns) {
  TemporaryFolder folder;
  fs::copy_file(Samples() / "scan.bmp", folder / "scan.bmp");
  const Outcome plain = RunRunner("filter CropPhotos scan.bmp plain.bmp", folder);
  ASSERT_EQ(plain.exit, 0) << plain.err;
  for (const char* display : {"env -u DISPLAY", "env DISPLAY=:97"}) {
    const Outcome asked = RunRunner("filter CropPhotos scan.bmp asked.bmp --dialog", folder, display);
    EXPECT_EQ(asked.exit, 0) << display << ": " << asked.err;
    EXPECT_EQ(asked.err, "Crop and Straighten Photos has no dialog; it runs without one.\n") << display;
    EXPECT_EQ(asked.out, plain.out);
    EXPECT_EQ(Slurp(folder / "asked.bmp"), Slurp(folder / "plain.bmp")) << display;
  }
}

}  // namespace
}  // namespace standin::test
