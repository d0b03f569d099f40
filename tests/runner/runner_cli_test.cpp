/*
 * Runs the command-line host with whole command lines and checks what a user sees: the exit code,
 * the text on standard output and on standard error, and the files left behind. Each test makes
 * its own TemporaryFolder, puts its inputs there or takes them from Samples(), and hands RunRunner
 * one string of arguments whose bare file names are looked up in that folder. Outputs are then
 * read back as raw bytes with Slurp, as documents with ReadLvd, or through a plug-in with
 * Module().Open. Exit 2 stands for a command that cannot be carried out as worded, 1 for a file or
 * document that is refused, and 0 for success. The editor behind Module() is state outside the
 * folders, so a test that changes one of its properties has to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "runner_process.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

// Before any work: nothing is written or printed.
TEST(RunnerCli, WrongCommandLinesExitWithTwoAndSayWhatIsAllowed) {
  TemporaryFolder folder;
  struct Case {
    // One string, split into words as a shell does: single quotes keep blanks, so '' is an empty
    // word and ' 8' is a value with a leading blank.
    const char* arguments;
    // A fragment that must occur somewhere in the error text, so a row need not repeat the whole
    // message.
    const char* said;
  };
  // The Shear rows turn on point indexes. With no curve given the ends may be 0 and 1, so ShrS=5
  // is refused. ShrP=0,0:10,100:5,200 has three points, 0 to 2; last is then 2, first may be 0 or
  // 1, and ShrS=2 is refused. A row of 2147483648 is one past the largest 32-bit signed integer
  // and gets its own range in the message, while 300 fits an integer but exceeds the 128 that
  // applies to a low rectangle.
  const Case cases[] = {
      {"filter Nope a.bmp b.bmp", "the filters are"},
      {"filter twirl a.bmp b.bmp spin=3", "it takes angle"},
      {"filter Twirl a.bmp b.bmp angle=1000", "-999..999"},
      {"filter Ripple a.bmp b.bmp size=huge", "small, medium, large"},
      {"filter Twirl a.bmp b.bmp angle", "is not KEY=VALUE"},
      {"convert a.lvd b.png", "cannot tell the format"},
      {"convert a.lvd b.lvd --rect 1,2,3", "LEFT,TOP,RIGHT,BOTTOM"},
      {"help Nothing", "'list' shows them"},
      {"frobnicate", "there is no command 'frobnicate'"},
      {"filtr Twirl a.lvd b.lvd", "the closest is 'filter'"},
      {"", "Usage: lumenvale-host"},
      {"filter Twirl -dash.lvd b.lvd", "a name that starts with a dash goes after --"},
      {"filter Twirl a.lvd b.lvd --rect 10,0,5,8", "LEFT,TOP,RIGHT,BOTTOM: right 5 is not right of left 10"},
      {"filter Twirl a.lvd b.lvd angle=", "angle needs a value"},
      {"filter Displace a.lvd b.lvd", "Displace needs DspF=FILE"},
      {"filter Displace a.lvd b.lvd DspF=", "file needs a value"},
      {"convert a.lvd b.tga --save BtDp=20", "Targa: depth takes 16, 24 or 32, not 20"},
      {"convert a.lvd b.bmp --save Cmpr=true --save BtDp=24", "Cmpr=true needs BtDp=4 or BtDp=8"},
      {"export-paths a.lvd b.sk In=c.sk", "has no key 'In'"},
      // Every value is taken as written, options' values and KEY=VALUE words alike; Shear's ends are checked with
      // the curve given or not.
      {"filter Twirl a.lvd b.lvd --rect ''", "--rect: takes LEFT,TOP,RIGHT,BOTTOM, not ''"},
      {"filter Twirl a.lvd b.lvd --rect ' 0,0,1,1'", "--rect: takes LEFT,TOP,RIGHT,BOTTOM, not ' 0,0,1,1'"},
      {"filter Twirl a.lvd b.lvd --rect 0,0,1,1,", "--rect: takes LEFT,TOP,RIGHT,BOTTOM, not '0,0,1,1,'"},
      {"convert a.lvd b.lvd --depth ''", "--depth: takes 8, 16 or 32, not ''"},
      {"convert a.lvd b.lvd --depth ' 8'", "--depth: takes 8, 16 or 32, not ' 8'"},
      {"filter Twirl a.lvd b.lvd --mask ''", "--mask: takes a file, not ''"},
      {"filter Twirl a.lvd b.lvd --foreground ''", "--foreground: takes a colour RRGGBB, not ''"},
      {"convert a.lvd b.lvd --ppi ' 72'", "--ppi: takes a resolution of 0.0001 to 32767 pixels per inch, not ' 72'"},
      {"convert a.lvd b.bmp --ppi 40000", "--ppi: takes a resolution of 0.0001 to 32767 pixels per inch, not '40000'"},
      {"convert a.lvd b.lvd --brightness ' 2'", "--brightness: takes 0, 1, 2 or 3, not ' 2'"},
      {"filter RadialBlur a.lvd b.lvd Cntr=,", "Radial Blur: centre takes a number, not ''"},
      {"filter Twirl a.lvd b.lvd 'Angl= 5'", "Twirl: angle takes a number, not ' 5'"},
      {"filter Twirl a.lvd b.lvd 'Angl=5 '", "Twirl: angle takes a number, not '5 '"},
      {"filter Shear a.lvd b.lvd ShrP=0,0:1,1:", "Shear: points takes a point HORIZONTAL,VERTICAL, not ''"},
      {"convert '' b.lvd", "IN: takes a file, not ''"},
      {"export-paths a.lvd b.sk --path T=", "--path takes NAME=FILE, not 'T='"},
      {"convert a.lvd -h.bmp", "'-h.bmp' is no option of convert: a name that starts with a dash goes after --"},
      {"filter Shear a.lvd b.lvd ShrS=5", "Shear: first takes a point's index, 0..1, not 5"},
      {"filter Shear a.lvd b.lvd ShrE=0", "Shear: last takes a point's index after first (0), 1..1, not 0"},
      {"filter Shear a.lvd b.lvd ShrP=0,0:10,100:5,200 ShrS=2",
       "Shear: first takes a point's index before last (2), 0..1, not 2"},
      {"filter Shear a.lvd b.lvd ShrP=0,0:0,2147483648", "Shear: a point's row lies in 0..2147483647, not 2147483648"},
      {"filter Shear a.lvd b.lvd ShrP=0,0:10,300",
       "Shear: a point's row lies in 0..128 when the filter rectangle is lower than 128 rows, not 300"},
  };
  // The one input that exists. Rows that read a.bmp name a file that is never made, and must still
  // be answered about their words, not about the file. The document is 2 rows high, which is what
  // brings the 0..128 limit into the last Shear row.
  WriteLvd(folder / "a.lvd", MakeDocument(ImageMode::Grey, 8, 2, 2));
  for (const auto& c : cases) {
    const Outcome outcome = RunRunner(c.arguments, folder);
    EXPECT_EQ(outcome.exit, 2) << c.arguments << ": " << outcome.err;
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << c.arguments << ": " << outcome.err;
    // Even the usage text for an empty command line belongs on standard error here, because the
    // exit code is 2.
    EXPECT_EQ(outcome.out, "") << c.arguments;
  }
  EXPECT_FALSE(fs::exists(folder / "b.lvd"));
  // A refused name that starts with a dash must not have been taken as an output all the same.
  EXPECT_FALSE(fs::exists(folder / "-h.bmp"));
}

// A file that a format refuses is named with what is wrong with it: too large for the format (with its limit), or
// cut short; a map or an export whose name is no UTF-8 text says so, rather than that it was not found or (for the
// export) that it was written.
TEST(RunnerCli, RefusedFilesSayWhatIsWrongWithThem) {
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  LUMENVALE_REQUIRE_PLUGIN("OpenEXR");
  LUMENVALE_REQUIRE_PLUGIN("AIFF");
  LUMENVALE_REQUIRE_PLUGIN("Displace");
  LUMENVALE_REQUIRE_PLUGIN("StrokecraftExport");
  TemporaryFolder folder;
  // The height of 48 comes back in the message for wide.exr, where the width alone is patched.
  WriteLvd(folder / "a.lvd", Noise(ImageMode::RGB, 8, 64, 48));
  for (const char* out : {"a.bmp", "a.exr", "a.iff"})
    ASSERT_EQ(RunRunner(std::string("convert a.lvd ") + out, folder).exit, 0);
  // Reads a good file, lets change edit the bytes in memory and writes them under another name, so
  // the a.* files stay whole for the next patch and for the size taken from a.iff below. The
  // stream is a temporary: it is closed at the end of its statement, before the runner opens the
  // file.
  const auto patched = [&](const char* from, const char* to, auto change) {
    std::string bytes = Slurp(folder / from);
    change(bytes);
    std::ofstream(folder / to, std::ios::binary) << bytes;
  };
  // Overwrites four bytes in place, lowest first, and does not lengthen the string, so at + 3 must
  // lie inside it. 100000 is 0x000186A0 and becomes A0 86 01 00.
  const auto little32 = [](std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i));
  };
  // BMP: width and height at 18 and 22 of the info header.
  patched("a.bmp", "huge.bmp", [&](std::string& b) {
    little32(b, 18, 100000);
    little32(b, 22, 100000);
  });
  // OpenEXR: the data window's largest x, in the header attribute "dataWindow" of type box2i.
  patched("a.exr", "wide.exr", [&](std::string& b) {
    // The length 17 is given because the text holds zero bytes; without it the string would end
    // after "dataWindow". It counts 10 letters and a zero, then 5 letters and a zero. Adding 17
    // steps over name and type, and 4 more over the attribute's size field, which leaves window at
    // the smallest x. Four 32-bit numbers follow in the order xmin, ymin, xmax, ymax, so the
    // largest x is 8 bytes on.
    const size_t window = b.find(std::string("dataWindow\0box2i\0", 17)) + 17 + 4;
    // Both ends of the window count: 262144 - 0 + 1 = 262145 columns, one more than the limit, so
    // this checks the boundary itself.
    little32(b, window + 8, 262144);  // xmax: 262145 columns
  });
  patched("a.exr", "cut.exr", [](std::string& b) { b.resize(b.size() / 2); });
  // The header at the front survives and still claims the full length. The expected message takes
  // that length from a.iff on disk, so it holds whatever size the plug-in writes.
  patched("a.iff", "cut.iff", [](std::string& b) { b.resize(60); });
  // The byte 0xFF occurs nowhere in valid UTF-8. The file really exists under this name, so a
  // message that it was not found would be wrong. The copy needs a file system that accepts such
  // names; copy_file throws where it does not.
  fs::copy_file(Samples() / "map.lvd", folder / "map\xff.lvd");
  const std::pair<std::string, std::string> cases[] = {
      {"convert huge.bmp b.lvd",
       "cannot open huge.bmp: it is 100000 x 100000 pixels, and the BMP format reads at most 30000 pixels a side.\n"},
      {"convert wide.exr b.lvd",
       "cannot open wide.exr: it is 262145 x 48 pixels, and the OpenEXR format reads at most 262144 pixels a side.\n"},
      {"convert cut.exr b.lvd", "cannot open cut.exr: it is damaged or cut short.\n"},
      {"convert cut.iff b.lvd", "cannot open cut.iff: it is cut short: its header claims " +
                                    std::to_string(fs::file_size(folder / "a.iff")) +
                                    " bytes, and the file holds 60.\n"},
      {"filter Displace a.lvd b.lvd 'DspF=map\xff.lvd'",
       "cannot open the file " + (folder / "map\xff.lvd").string() +
           ": its name is not UTF-8 text, and a plug-in is given file names as Unicode.\n"},
      {"export-paths a.lvd 'paths\xff.sk' --path 'T=" + (Samples() / "triangle.path").string() + "'",
       "cannot write paths\xff.sk: its path is not UTF-8 text, and the export is given file names as Unicode.\n"},
  };
  for (const auto& [arguments, said] : cases) {
    const Outcome outcome = RunRunner(arguments, folder);
    EXPECT_EQ(outcome.exit, 1) << arguments;
    // Compared whole, final newline included, so a second line or an added note fails the test.
    EXPECT_EQ(outcome.err, said) << arguments;
  }
  EXPECT_FALSE(fs::exists(folder / "b.lvd"));
  // Looks for the word in every file name instead of asking for the exact one, so an export
  // written under a changed or temporary name that keeps "paths" is found too.
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_FALSE(Contains(entry.path().filename().string(), "paths")) << entry.path();
}

TEST(RunnerCli, TheCommandLineSaysItsVersionAndTakesNamesAfterTwoDashes) {
  TemporaryFolder folder;
  const Outcome version = RunRunner("--version", folder);
  EXPECT_EQ(version.exit, 0);
  EXPECT_EQ(version.out, "lumenvale-host 1.0\n");
  WriteLvd(folder / "-dash.lvd", MakeDocument(ImageMode::Grey, 8, 2, 2));
  // The counterpart of the refused "-dash.lvd" above: after the lone -- a word with a leading dash
  // is a file name.
  const Outcome dashed = RunRunner("convert -- -dash.lvd b.lvd", folder);
  EXPECT_EQ(dashed.exit, 0) << dashed.err;
  EXPECT_TRUE(fs::exists(folder / "b.lvd"));
  const Outcome help = RunRunner("convert --help", folder);
  EXPECT_TRUE(Contains(help.out, "--save KEY=VALUE ")) << "one key a flag, as help shows it: " << help.out;
  EXPECT_FALSE(Contains(help.out, "KEY=VALUE ...  ")) << help.out;
}

// Every name that list prints, entry or title (or the title without its note in brackets), works in help.
TEST(RunnerCli, EveryNameThatListPrintsWorksInHelp) {
  TemporaryFolder folder;
  for (const auto& plugin : Plugins()) {
    std::string title = plugin.title;
    // A title such as "Name (note)" gives "Name". Without " (" find returns npos, substr keeps the
    // whole title, and the same name is just asked for twice.
    const std::string shortTitle = title.substr(0, title.find(" ("));
    for (const std::string& name : {std::string(plugin.name), title, shortTitle}) {
      // Quoted because a title may hold blanks and must reach help as one word.
      const Outcome help = RunRunner("help '" + name + "'", folder);
      EXPECT_EQ(help.exit, 0) << name << ": " << help.err;
    }
  }
  const Outcome twirl = RunRunner("help Twirl", folder);
  EXPECT_TRUE(Contains(twirl.out, "Sides: at most 11500 pixels.")) << twirl.out;
}

TEST(RunnerCli, FilesAreReadByTheirFirstBytesWhateverTheirExtension) {
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  fs::copy_file(Samples() / "grid.bmp", folder / "grid.png");
  fs::copy_file(Samples() / "grid.bmp", folder / "grid.tga");
  // The reference: the same picture read under its proper extension.
  const Outcome direct = RunRunner("convert '" + (Samples() / "grid.bmp").string() + "' direct.lvd", folder);
  ASSERT_EQ(direct.exit, 0) << direct.err;
  for (const char* named : {"grid.png", "grid.tga"}) {
    // Both rounds write out.lvd, so it is compared inside the loop, before the next round replaces
    // it.
    const Outcome outcome = RunRunner(std::string("convert ") + named + " out.lvd", folder);
    ASSERT_EQ(outcome.exit, 0) << named << ": " << outcome.err;
    EXPECT_TRUE(Contains(outcome.err, std::string(named) + " holds a BMP file")) << outcome.err;
    // Byte for byte, so the document written may not depend on the name that the input had.
    EXPECT_EQ(Slurp(folder / "out.lvd"), Slurp(folder / "direct.lvd")) << named;
  }
}

// A BMP of a kind that the format does not read (2 bits a pixel) is named as such, not as a failed save.
TEST(RunnerCli, AReadThatTheFormatRefusesSaysWhatKindOfFileItIs) {
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  // The sizes fit together: 14 bytes of file header, 40 of info header and 4 colours of 4 bytes
  // make 70, where the pixels start. A row of 4 pixels at 2 bits is one byte, padded to 4, so two
  // rows add 8 and the file is 78 bytes long. The file is therefore complete, and the bit depth is
  // what is left to refuse.
  std::vector<uint8_t> bmp = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 0,         // file header, pixels at 70
                              40,  0,   0,  0, 4, 0, 0, 0, 2, 0, 0,  0, 1, 0, 2, 0};  // 4 x 2, 2 bits
  // The list above stops after the bit depth, 30 bytes in. The zeros added here stand for no
  // compression, a black palette and pixels of colour 0.
  bmp.resize(70 + 8, 0);
  // Offset 46 is 32 bytes into the info header, the count of colours used.
  bmp[46] = 4;  // four colours
  std::ofstream(folder / "two-bit.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
  const Outcome outcome = RunRunner("convert two-bit.bmp out.lvd", folder);
  EXPECT_EQ(outcome.exit, 1);
  EXPECT_TRUE(Contains(outcome.err, "it is a kind of BMP file that this format does not read")) << outcome.err;
}

// The output's format is asked before the work: deep IFF goes to Maya unless told, and a document that no variant
// takes is refused before the filter runs, saying what the format takes and what would do.
TEST(RunnerCli, TheOutputsFormatIsAskedBeforeTheWork) {
  LUMENVALE_REQUIRE_PLUGIN("AIFF");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const Outcome readme = RunRunner("convert '" + (Samples() / "gradient.lvd").string() + "' g.iff", folder);
  ASSERT_EQ(readme.exit, 0) << readme.err;
  // Opened through the plug-in directly and not by a second run, so the depth and planes are those
  // of the file itself.
  const OpenResult back = Module().Open("AIFF", folder / "g.iff");
  ASSERT_TRUE(back.run.Ok());
  EXPECT_EQ(back.document.depth, 16);
  // Equal planes show that the 16-bit values survive the default IFF variant without loss.
  EXPECT_EQ(back.document.planes, ReadLvd(Samples() / "gradient.lvd").planes);
  const Outcome amiga =
      RunRunner("convert '" + (Samples() / "gradient.lvd").string() + "' a.iff --save Pltf=amiga", folder);
  // Exit 2, unlike the CMYK case below: here the --save word conflicts with the document's depth,
  // and other words on the command line would do.
  EXPECT_EQ(amiga.exit, 2);
  EXPECT_TRUE(Contains(amiga.err, "use --save Pltf=maya, or --depth 8")) << amiga.err;
  WriteLvd(folder / "cmyk.lvd", Noise(ImageMode::CMYK, 8, 8, 8));
  // A filter that runs prints its settings on standard output, as the replay tests below rely on,
  // so empty output shows that the refusal came first.
  const Outcome cmyk = RunRunner("filter Twirl cmyk.lvd out.bmp", folder);
  EXPECT_EQ(cmyk.exit, 1);
  EXPECT_TRUE(Contains(cmyk.err,
                       "cannot save out.bmp as BMP: it takes bitmap, grey, indexed, RGB documents at 1, 8 "
                       "bits, not CMYK at 8 bits; .lvd would take it."))
      << cmyk.err;
  EXPECT_TRUE(cmyk.out.empty()) << "no filter ran";
}

// One rule for every format: a document goes at its own depth where the format takes its mode there, else at the
// nearest depth where it does, with a note; where no depth does, the refusal names the files that would take it.
TEST(RunnerCli, AFormatTakesTheDocumentAtTheNearestDepthThatHoldsItsModeOrNamesTheFormatsThatDo) {
  TemporaryFolder folder;
  struct Case {
    ImageMode mode;
    int depth;
    const char* out;
    // The plug-in's own name, which Module().Open needs. Messages use the title instead, as with
    // AIFF and "IFF (Amiga ILBM and Maya)".
    const char* format;
    int written;  // the depth read back, 0 when refused
    const char* said;
  };
  // Grey and RGB at 16 bits part ways in IFF: grey drops to 8 with a note, while RGB stays at 16
  // and its empty text demands that nothing is said. In OpenEXR, RGB rises from 8 to 32, but grey
  // has no depth at all and is refused.
  const Case cases[] = {
      {ImageMode::RGB, 16, "out.bmp", "BMP", 8,
       "Note: BMP takes RGB at 8 bits, not 16; out.bmp is written at 8 bits.\n"},
      {ImageMode::Grey, 16, "out.iff", "AIFF", 8,
       "Note: IFF (Amiga ILBM and Maya) takes grey at 8 bits, not 16; out.iff is written at 8 bits.\n"},
      {ImageMode::RGB, 8, "out.exr", "OpenEXR", 32,
       "Note: OpenEXR takes RGB at 32 bits, not 8; out.exr is written at 32 bits.\n"},
      {ImageMode::RGB, 16, "out.iff", "AIFF", 16, ""},
      {ImageMode::Grey, 8, "out.exr", "OpenEXR", 0,
       "cannot save out.exr as OpenEXR: it takes RGB-32 documents at 32 bits, not grey at 8 bits; .bmp, .iff, .tga "
       "or .lvd would take it.\n"},
      {ImageMode::Lab, 16, "out.tga", "Targa", 0,
       "cannot save out.tga as Targa: it takes grey, indexed, RGB documents at 8 bits, not Lab at 16 bits; .lvd would "
       "take it.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    WriteLvd(folder / "in.lvd", Noise(c.mode, c.depth, 8, 4));
    // out.iff and out.exr each appear in two rows. The refused grey row comes after RGB has
    // written out.exr, and without this removal the check that no file exists would find the
    // earlier one.
    fs::remove(folder / c.out);
    const Outcome outcome = RunRunner(std::string("convert in.lvd ") + c.out, folder);
    // written doubles as the flag for success, as no document has a depth of 0.
    EXPECT_EQ(outcome.exit, c.written ? 0 : 1);
    EXPECT_EQ(outcome.err, c.said);
    if (!c.written) {
      EXPECT_FALSE(fs::exists(folder / c.out));
      continue;
    }
    const OpenResult back = Module().Open(c.format, folder / c.out);
    ASSERT_TRUE(back.run.Ok());
    EXPECT_EQ(back.document.depth, c.written);
  }
}

TEST(RunnerCli, LimitsAndMapsAreSaidInWords) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  LUMENVALE_REQUIRE_PLUGIN("Displace");
  TemporaryFolder folder;
  WriteLvd(folder / "deep.lvd", MakeDocument(ImageMode::RGB, 16, 4, 4));
  const Outcome deep = RunRunner("filter Tiles deep.lvd out.lvd", folder);
  EXPECT_EQ(deep.exit, 1);
  EXPECT_EQ(deep.err, "Tiles does not take 16-bit documents; --depth 8 would do.\n");
  WriteLvd(folder / "wide.lvd", MakeDocument(ImageMode::Grey, 8, 16000, 2));
  const Outcome wide = RunRunner("filter Twirl wide.lvd out.lvd", folder);
  EXPECT_EQ(wide.exit, 1);
  EXPECT_TRUE(Contains(wide.err, "Twirl takes at most 11500 pixels a side, not 16000.")) << wide.err;
  // The limit applies to the area filtered, here 100 pixels wide, and not to the document, which
  // is still 16000 wide.
  EXPECT_EQ(RunRunner("filter Twirl wide.lvd out.lvd --rect 0,0,100,2", folder).exit, 0) << "a narrower rectangle";
  // whole is initialised after narrow in the same declaration and copies it while both are blank,
  // so the pixels set next go into narrow alone.
  Document narrow = MakeDocument(ImageMode::Grey, 8, 16000, 2), whole = narrow;
  narrow.Set(0, 5, 0, 255);
  // The two selected pixels span columns 5 to 9000, which is 8996 columns and under 11500,
  // although the mask itself is as wide as the document. They lie in different rows, so the bounds
  // must be taken over the whole mask.
  narrow.Set(0, 9000, 1, 255);
  // One full row is enough: the selection then spans columns 0 to 15999, and the limit is exceeded
  // again.
  for (int32_t x = 0; x < whole.width; ++x) whole.Set(0, x, 0, 255);
  WriteLvd(folder / "narrow.lvd", narrow);
  WriteLvd(folder / "whole.lvd", whole);
  EXPECT_EQ(RunRunner("filter Twirl wide.lvd out.lvd --mask narrow.lvd", folder).exit, 0) << "a narrower selection";
  const Outcome selected = RunRunner("filter Twirl wide.lvd out.lvd --mask whole.lvd", folder);
  EXPECT_EQ(selected.exit, 1);
  EXPECT_TRUE(Contains(selected.err, "at most 11500 pixels a side, not 16000.")) << selected.err;
  WriteLvd(folder / "small.lvd", MakeDocument(ImageMode::Grey, 8, 8, 8));
  // Has the signature but a version that is not read, whereas text.lvd below lacks the signature;
  // the two get different messages. The length 6 is needed because the bytes include a zero, at
  // which a plain text write would stop.
  std::ofstream(folder / "old.lvd", std::ios::binary).write("8BLV\0\2", 6);
  std::ofstream(folder / "text.lvd") << "not a document";
  const std::pair<const char*, const char*> maps[] = {
      {"DspF=old.lvd", "the map is an .lvd document of a version or compression it does not read."},
      {"DspF=text.lvd", "it is not an .lvd document, which is what Displace reads."},
      {"DspF=.", "it is a folder, not a file."},
  };
  for (const auto& [key, said] : maps) {
    const Outcome outcome = RunRunner(std::string("filter Displace small.lvd out.lvd ") + key, folder);
    EXPECT_EQ(outcome.exit, 1) << key;
    EXPECT_TRUE(Contains(outcome.err, said)) << key << ": " << outcome.err;
  }
}

TEST(RunnerCli, ListsEveryPlugInAndHelpsWithItsKeys) {
  TemporaryFolder folder;
  const Outcome list = RunRunner("list", folder);
  ASSERT_EQ(list.exit, 0);
  // Counts all lines printed, so a plug-in or heading added to the list changes this number.
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 31);
  // Written in lower case on purpose of the check: names are matched without regard to case, as
  // with "filter twirl" above.
  const Outcome help = RunRunner("help ripple", folder);
  ASSERT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("RplS (size): one of small (Sml) medium (Mdm) large (Lrg); default medium"),
            std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("Depths: 8, 16, 32 bits"), std::string::npos);
}

TEST(RunnerCli, AFailureLeavesAnExistingOutputAsItWas) {
  TemporaryFolder folder;
  // The right signature followed by rubbish, so the read gets past the first bytes and fails later
  // on.
  std::ofstream(folder / "broken.lvd") << "8BLV but not much more";
  std::ofstream(folder / "out.lvd") << "precious";
  const Outcome outcome = RunRunner("convert broken.lvd out.lvd", folder);
  EXPECT_EQ(outcome.exit, 1);
  EXPECT_NE(outcome.err.find("broken.lvd"), std::string::npos) << outcome.err;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << "one sentence";
  EXPECT_EQ(Slurp(folder / "out.lvd"), "precious");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++files;
  // RunRunner leaves the captured out.txt and err.txt in the folder, which makes four with the two
  // files written here. A temporary output left over from the failed run would be a fifth.
  EXPECT_EQ(files, 4) << "broken.lvd, out.lvd, out.txt and err.txt only";
}

TEST(RunnerCli, ConvertsInPlaceAndChangesDepth) {
  TemporaryFolder folder;
  Document doc = Noise(ImageMode::RGB, 8, 9, 4);
  WriteLvd(folder / "a.lvd", doc);
  // Input and output are the same file, so the document has to be read before its file is
  // replaced.
  const Outcome outcome = RunRunner("convert a.lvd a.lvd --depth 16", folder);
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const Document back = ReadLvd(folder / "a.lvd");
  EXPECT_EQ(back.depth, 16);
  // 16-bit values run from 0 to 32768, not 65535, and are rounded to the nearest: 255 becomes
  // 32768, and 100 becomes 12850 from 12850.196.
  EXPECT_EQ(back.Get(0, 3, 2), std::floor(doc.Get(0, 3, 2) * 32768 / 255 + 0.5));
  // a.lvd holds 16 bits by now, so this goes from 16 to 32 although the value expected below is
  // worked out from the 8-bit original.
  EXPECT_EQ(RunRunner("convert a.lvd b.lvd --depth 32", folder).exit, 0);
  // 32-bit values are linear light, so the sRGB curve is undone: 128 gives about 0.216, not 0.502.
  // Just the power part of the curve is used; for the darkest values, where sRGB has a straight
  // line, the difference is far below the tolerance of 0.01.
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
  // Before the turn the corners go upper left, upper right, lower right, lower left, with y
  // growing downwards, so a positive angle turns clockwise on screen. For the first photo of the
  // scan, centre (110, 110), 150 x 100 at 8 degrees, the corner (-75, -50) lands near (42.7,
  // 50.1).
  for (auto [u, v] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    corners.emplace_back(cx + u * std::cos(a) - v * std::sin(a), cy + u * std::sin(a) + v * std::cos(a));
  return corners;
}

TEST(RunnerCli, FindPhotosPrintsTheCornersOfThePhotosInTheSampleScan) {
  LUMENVALE_REQUIRE_PLUGIN("CropPhotos");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const Outcome outcome = RunRunner("find-photos '" + (Samples() / "scan.bmp").string() + "'", folder);
  // Has to stop the test on failure: the parse below throws when the output is not JSON.
  ASSERT_EQ(outcome.exit, 0) << outcome.err;
  const auto photos = nlohmann::json::parse(outcome.out).at("photos");
  // Also an ASSERT, because the loop indexes photos, and reading past the end of a constant JSON
  // array is undefined.
  ASSERT_EQ(photos.size(), 2u) << outcome.out;
  // The order counts: photos and their corners are compared by position, so a right set of corners
  // that starts elsewhere or runs the other way round fails.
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
  // The words come back in their canonical form: angle=200 was typed, and the key's code Angl is
  // printed.
  EXPECT_EQ(first.out, "Angl=200 --interpolation bilinear\n");
  // The printed line is used as arguments as it stands, less its final newline, which substr cuts
  // off.
  const Outcome again =
      RunRunner("filter Twirl '" + grid + "' b.bmp " + first.out.substr(0, first.out.size() - 1), folder);
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(Slurp(folder / "a.bmp"), Slurp(folder / "b.bmp"));

  OpenResult open = Module().Open("BMP", grid);
  ASSERT_TRUE(open.run.Ok());
  // The interpolation is a property of the editor, not an argument of Filter, so it is set before
  // the call.
  Module().Editor().properties.interpolation = InterpolationMethod::Bilinear;
  const RunResult run = Module().Filter("Twirl", open.document, {"Angl=200"});
  // Restored before the ASSERT below, which leaves the test on failure and would otherwise let
  // Bilinear carry over into later tests in this process.
  Module().Editor().properties.interpolation = InterpolationMethod::Bicubic;
  ASSERT_TRUE(run.Ok());
  const OpenResult written = Module().Open("BMP", folder / "a.bmp");
  ASSERT_TRUE(written.run.Ok());
  // Filter has changed open.document in place, so this compares the runner's file with the result
  // made directly through the module.
  EXPECT_EQ(written.document.planes, open.document.planes);
}

// The runner supplies the curve's ends; whole points print in full and a fractional one as the exact value the
// plug-in kept, so the line replays the bytes.
TEST(RunnerCli, ShearsPrintedCurveReplaysTheSameBytes) {
  LUMENVALE_REQUIRE_PLUGIN("Shear");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const std::string grid = (Samples() / "grid.bmp").string();
  // ShrS and ShrE are left out. The three points have indexes 0 to 2, hence the ends 0 and 2 in
  // the printed line.
  const Outcome first = RunRunner("filter shear '" + grid + "' a.bmp ShrP=0,0:40.3,100:10,255", folder);
  ASSERT_EQ(first.exit, 0) << first.err;
  // A number in exponent form would bring in a small e, which none of the printed keys contains.
  EXPECT_EQ(first.out.find('e'), std::string::npos) << first.out;
  // Starts at the last point, since the exact digits printed for 40.3 are not fixed here.
  EXPECT_NE(first.out.find(":10,255 UndA=WrpA ShrS=0 ShrE=2\n"), std::string::npos) << "the runner supplies the ends";
  const Outcome again =
      RunRunner("filter shear '" + grid + "' b.bmp " + first.out.substr(0, first.out.size() - 1), folder);
  ASSERT_EQ(again.exit, 0) << again.err;
  // Printing the replayed settings gives the same line again, so no digits are lost between a run
  // and its replay.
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
  // The path file's text must occur in the export as one unbroken piece. With the next check this
  // also means that the sample itself contains no line feed.
  EXPECT_NE(written.find(Slurp(path)), std::string::npos) << written;
  EXPECT_EQ(written.find('\n'), std::string::npos) << "lines end in CR only";
  EXPECT_NE(written.find("%%Title: (out.sk)\r"), std::string::npos) << "the file's own name, not a temporary one";
}

TEST(RunnerCli, ExportOfOnePathNamedByTheUserNeedsThatPath) {
  LUMENVALE_REQUIRE_PLUGIN("StrokecraftExport");
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  const std::string path = (Samples() / "triangle.path").string();
  // Shared by both runs, so they differ in WhcP alone: the document is given one path, Tri, and
  // the first run asks for another.
  const std::string head = "export-paths '" + (Samples() / "grid.bmp").string() + "' out.sk --path 'Tri=" + path + "'";
  const Outcome missing = RunRunner(head + " PthS=SngP WhcP=Square", folder);
  // Exit 2, as the name in WhcP and the names given with --path are both words of the command
  // line.
  EXPECT_EQ(missing.exit, 2);
  EXPECT_NE(missing.err.find("no path 'Square'; its paths are Tri"), std::string::npos) << missing.err;
  EXPECT_FALSE(fs::exists(folder / "out.sk"));
  const Outcome found = RunRunner(head + " PthS=SngP WhcP=Tri", folder);
  ASSERT_EQ(found.exit, 0) << found.err;
  EXPECT_NE(Slurp(folder / "out.sk").find(Slurp(path)), std::string::npos);
}

}  // namespace
}  // namespace standin::test
