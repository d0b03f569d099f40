/*
 * Builds the table of plug-ins once, on the first call of Plugins(), and answers the editor's
 * lookups, checks and help texts from it. MakeTable writes the rows through small key builders,
 * then takes each row's kind and number from the module's entry list. A caller finds a row with
 * FindPlugin or FormatForExtension, tests the document with Accepts, finds a key with FindKey and
 * turns its text into a descriptor value with ParseKeyValue. The Describe functions word the same
 * rows for help. The finished table is const, so pointers into it stay good until the program
 * ends.
 */
#include "editor/plugin_table.h"

#include "editor/document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace standin {
namespace {

// The largest int32_t, held exactly in a double. The lowest one is written as -kAnyInt - 1, which
// is -2147483648.
constexpr double kAnyInt = 2147483647.0;
// Pinch, Spherize and Twirl stop on a filter rectangle with a longer side.
constexpr int kDistortionMaxSide = 11500;

// The builders fill KeySpec by position, so their order must follow the struct: code, name, type,
// minimum, maximum, pinned, enumType, choices, defaultText. The default is text for help and may
// be words instead of a number.
KeySpec Int(const char* code, const char* name, double lo, double hi, const char* def, bool pinned = true) {
  return {code, name, KeyType::Integer, lo, hi, pinned, nullptr, {}, def};
}
// The list must be non-empty and ascending, because its ends become the range: {16, 24, 32} gives
// 16..32, and the list itself then rules out 20. Both ends are read before the list is moved away.
KeySpec IntOf(const char* code, const char* name, std::vector<int> only, const char* def) {
  KeySpec key{code, name, KeyType::Integer, double(only.front()), double(only.back()), true, nullptr, {}, def};
  key.only = std::move(only);
  return key;
}
// A seed takes the whole int32_t range, which help shows as "any integer".
KeySpec Seed(const char* code, const char* def) {
  return {code, "seed", KeyType::Integer, -kAnyInt - 1, kAnyInt, false, nullptr, {}, def};
}
// For a float, pinned decides whether ParseKeyValue checks the range at all. For an integer the
// range is checked either way.
KeySpec Flt(const char* code, const char* name, double lo, double hi, const char* def, bool pinned = true) {
  return {code, name, KeyType::Float, lo, hi, pinned, nullptr, {}, def};
}
KeySpec Bool(const char* code, const char* name, const char* def) {
  return {code, name, KeyType::Boolean, 0, 0, true, nullptr, {}, def};
}
// Leave type null when the enumeration's type code equals the key's own code; ParseKeyValue then
// falls back to the key code. Hsbhsl needs it, since its "Inpt" and "Otpt" keys share the type
// "ClrS".
KeySpec Enum(const char* code, const char* name, std::vector<EnumChoice> choices, const char* def,
             const char* type = nullptr) {
  return {code, name, KeyType::Enumerated, 0, 0, true, type, std::move(choices), def};
}
// A point carries no range, so ParsePoint takes any two finite numbers for it.
KeySpec Pt(const char* code, const char* name, const char* def) {
  return {code, name, KeyType::Point, 0, 0, false, nullptr, {}, def};
}

// Modes as the record numbers them: 8-bit ones, then their 16- and 32-bit forms.
constexpr std::array kAnyModes = {1, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17};
constexpr std::array kAllDepths = {8, 16, 32};
constexpr std::array kBytes = {8};

// ModeSet holds vectors while the shared lists are constexpr arrays; this copies one into the
// other.
template <size_t kCount>
std::vector<int> ListOf(const std::array<int, kCount>& items) {
  return {items.begin(), items.end()};
}

// The modes of kAnyModes at the depths given.
ModeSet Any(std::vector<int> depths = ListOf(kAllDepths), int maxPlanes = 0) {
  // Accepts tests modes and depths separately, so the modes are narrowed here: a mode whose own
  // depth is not in the list given would otherwise still stand in recordModes.
  std::vector<int> modes;
  for (int mode : kAnyModes) {
    ImageMode base;
    int depth;
    // A mode number that ModeFromRecord does not know is left out as well.
    if (ModeFromRecord(mode, base, depth) && std::find(depths.begin(), depths.end(), depth) != depths.end())
      modes.push_back(mode);
  }
  // maxSide keeps the default from ModeSet; rows with a tighter limit set it after they are added.
  // The depths may be moved now because the loop has finished with them.
  return {std::move(modes), std::move(depths), maxPlanes};
}

// The kind and number come from the module's list of entries, by entry name.
void FillEntry(PluginSpec& plugin) {
  // The row "BMP" looks for "EntryBMP". The comparison is exact, case included, so a row's name
  // must be spelt as in the module's list.
  const std::string symbol = std::string("Entry") + plugin.name;
  for (const lumenvale_abi::PluginEntry& entry : lumenvale_abi::kPluginEntries) {
    if (entry.symbol != symbol) continue;
    plugin.kind = entry.kind;
    plugin.number = entry.number;
    return;
  }
  // Rows marked as not available need an entry too. The exception leaves through the first call of
  // Plugins(), whose static then stays unbuilt, and the next call tries again.
  throw std::logic_error("the module has no entry " + symbol);
}

// The reference points into the table, so it must not be kept while rows are still being added: a
// push_back may move them all.
std::vector<KeySpec>& FindKeys(std::vector<PluginSpec>& table, std::string_view name) {
  for (PluginSpec& plugin : table)
    if (plugin.name == name) return plugin.keys;
  throw std::logic_error("the table has no " + std::string(name));
}

// The order matters: rows first, with t.back() adjustments directly after the row they belong to,
// then the entries, then the help words that are set by key position.
std::vector<PluginSpec> MakeTable() {
  std::vector<PluginSpec> t;
  // Empty lists make Accepts refuse a document of any mode or depth, already at its depth test.
  const ModeSet none{};
  // Formats.
  t.push_back({"BMP",
               "BMP",
               {
                   Enum("Pltf", "platform", {{"Win ", "windows"}, {"OS2 ", "os2"}}, "windows"),
                   Enum("BtDp", "depth",
                        {{"BD1 ", "1"},
                         {"BD4 ", "4"},
                         {"BD8 ", "8"},
                         {"BD16", "16"},
                         {"BD24", "24"},
                         {"BD32", "32"},
                         {"1565", "1555"},
                         {"x565", "x565"},
                         {"x444", "x444"},
                         {"4444", "4444"},
                         {"x888", "x888"}},
                        "fits the document"),
                   Bool("Cmpr", "compress", "false"),
                   Bool("FlpV", "flip", "false"),
               },
               {},
               {{0, 1, 2, 3}, {1, 8}, 0},
               true,
               {".bmp"}});
  // Available is false and there are no extensions: FindPlugin still finds the row by name, so
  // that a caller can say more than "unknown", while FormatForExtension returns null for ".gif".
  // PNG and ElectricImage work the same way.
  t.push_back({"GIF", "GIF", {}, {}, none, false, {}});
  // The bracketed part of the title matters to FindPlugin, which also accepts the words before it,
  // here "IFF".
  t.push_back({"AIFF",
               "IFF (Amiga ILBM and Maya)",
               {
                   Enum("Pltf", "platform", {{"Amga", "amiga"}, {"Maya", "maya"}}, "last read, else amiga"),
               },
               {},
               {{0, 1, 2, 3, 11}, {1, 8, 16}, 0},
               true,
               {".iff", ".ilbm", ".lbm"}});
  // "AChn" stands in both key lists with different ranges: 0..4 for saving, 0..1 for opening.
  // AChn=3 parses with the write key and is refused with the read key, so callers must search the
  // list that fits the operation.
  t.push_back({"OpenEXR",
               "OpenEXR",
               {
                   Int("AChn", "alpha", 0, 4, "3"),
                   Int("Cmpr", "compression", 0, 5, "4"),
                   IntOf("BtDp", "depth", {16, 24, 32}, "16"),
               },
               {Int("AChn", "alpha", 0, 1, "1")},
               {{16}, {32}, 0},
               true,
               {".exr"}});
  t.push_back({"PNG", "PNG", {}, {}, none, false, {}});
  // The depth's default depends on the document, so it is given as words: 3 planes make 24, and 5
  // planes would make 40 but stop at 32.
  t.push_back({"Targa",
               "Targa",
               {
                   IntOf("BtDp", "depth", {16, 24, 32}, "planes x 8, at most 32"),
                   Bool("Cmpr", "compress", "false"),
               },
               {},
               {{1, 2, 3}, {8}, 0},
               true,
               {".tga"}});
  t.push_back({"ElectricImage", "ElectricImage", {}, {}, none, false, {}});

  // Filters, by number.
  t.push_back({"ColorHalftone",
               "Color Halftone",
               {Int("Rds ", "radius", 4, 127, "8"), Int("Ang1", "angle1", -10000, 10000, "108"),
                Int("Ang2", "angle2", -10000, 10000, "162"), Int("Ang3", "angle3", -10000, 10000, "90"),
                Int("Ang4", "angle4", -10000, 10000, "45")},
               {},
               Any(),
               true,
               {}});
  t.push_back({"CropPhotos", "Crop and Straighten Photos", {Bool("One ", "one", "false")}, {}, Any({8, 16}), true, {}});
  // The row's braces end at the extensions, so the fields after them keep their defaults. This one
  // is changed on the last row and must stay directly below its push_back.
  t.back().dialog = false;
  t.push_back({"Crystallize",
               "Crystallize",
               {Int("ClSz", "size", 3, 300, "10"), Seed("FlRs", "the time")},
               {},
               Any(),
               true,
               {}});
  t.push_back({"Deinterlace",
               "De-Interlace",
               {Enum("IntE", "eliminate", {{"ElmO", "odd"}, {"ElmE", "even"}}, "odd"),
                Enum("IntC", "create", {{"CrtD", "duplicate"}, {"CrtI", "interpolate"}}, "interpolate")},
               {},
               Any(),
               true,
               {}});
  // There is no builder for an Alias key, so it is spelt out in the field order of KeySpec. The
  // default text tells the user that a map is needed; nothing in this table enforces it.
  t.push_back({"Displace",
               "Displace",
               {Int("HrzS", "horizontal", -999, 999, "10"),
                Int("VrtS", "vertical", -999, 999, "10"),
                Enum("DspM", "map", {{"StrF", "stretch"}, {"Tile", "tile"}}, "stretch"),
                Enum("UndA", "undefined", {{"WrpA", "wrap"}, {"RptE", "repeat"}}, "repeat"),
                {"DspF", "file", KeyType::Alias, 0, 0, false, nullptr, {}, "none: a map must be given"},
                Bool("EmbF", "embed", "true")},
               {},
               Any(),
               true,
               {}});
  // The one row with a plane limit: an 8-bit document with 5 planes passes the depth and mode
  // tests and is then refused.
  t.push_back(
      {"Extrude",
       "Extrude",
       {Int("ExtS", "size", 2, 255, "30"), Int("ExtD", "depth", 1, 255, "30"), Bool("ExtF", "fronts", "false"),
        Bool("ExtM", "mask", "false"), Enum("ExtT", "type", {{"Blks", "blocks"}, {"Pyrm", "pyramids"}}, "blocks"),
        Enum("ExtR", "relief", {{"Rndm", "random"}, {"LvlB", "level"}}, "random"), Seed("FlRs", "the tick count")},
       {},
       Any(ListOf(kBytes), 4),
       true,
       {}});
  t.push_back({"Fibers",
               "Fibers",
               {Int("Vrnc", "variance", -kAnyInt - 1, kAnyInt, "16", false),
                Int("Strg", "strength", -kAnyInt - 1, kAnyInt, "4", false), Seed("RndS", "the tick count")},
               {},
               Any(),
               true,
               {}});
  t.push_back({"Hsbhsl",
               "HSB/HSL",
               {Enum("Inpt", "input", {{"RGBC", "rgb"}, {"HSBl", "hsb"}, {"HSLC", "hsl"}}, "rgb", "ClrS"),
                Enum("Otpt", "output", {{"RGBC", "rgb"}, {"HSBl", "hsb"}, {"HSLC", "hsl"}}, "hsb", "ClrS")},
               {},
               {{3, 11}, {8, 16}, 0},
               true,
               {}});
  t.push_back(
      {"LensFlare",
       "Lens Flare",
       {Int("Brgh", "brightness", 10, 300, "100"), Pt("FlrC", "centre", "0.4,0.4"),
        Enum("Lns ", "lens", {{"Zm  ", "zoom"}, {"PnVs", "movie"}, {"Nkn ", "35mm"}, {"Nkn1", "105mm"}}, "zoom")},
       {},
       {{3, 11, 16}, ListOf(kAllDepths), 0},
       true,
       {}});
  t.push_back({"Mezzotint",
               "Mezzotint",
               {Enum("MztT", "type",
                     {{"FnDt", "fine"},
                      {"MdmD", "medium"},
                      {"GrnD", "grainy"},
                      {"CrsD", "coarse"},
                      {"ShrL", "short-lines"},
                      {"MdmL", "medium-lines"},
                      {"LngL", "long-lines"},
                      {"ShSt", "short-strokes"},
                      {"MdmS", "medium-strokes"},
                      {"LngS", "long-strokes"}},
                     "fine"),
                Seed("FlRs", "the tick count")},
               {},
               Any(),
               true,
               {}});
  t.push_back(
      {"RadialBlur",
       "Radial Blur",
       {Int("Amnt", "amount", 1, 100, "10"), Enum("BlrM", "method", {{"Spn ", "spin"}, {"Zm  ", "zoom"}}, "spin"),
        Enum("BlrQ", "quality", {{"Drft", "draft"}, {"Gd  ", "good"}, {"Bst ", "best"}}, "good"),
        Pt("Cntr", "centre", "0.5,0.5")},
       {},
       Any(),
       true,
       {}});
  t.push_back({"Ripple",
               "Ripple",
               {Int("Amnt", "amount", -999, 999, "100"),
                Enum("RplS", "size", {{"Sml ", "small"}, {"Mdm ", "medium"}, {"Lrg ", "large"}}, "medium")},
               {},
               Any(),
               true,
               {}});
  t.push_back({"Pinch", "Pinch", {Int("Amnt", "amount", -100, 100, "50")}, {}, Any(), true, {}});
  // The limit sits inside accepts, where Any() left the default of 30000. Accepts does not look at
  // it, since it is not given the filter rectangle.
  t.back().accepts.maxSide = kDistortionMaxSide;
  t.push_back({"Pointillize",
               "Pointillize",
               {Int("ClSz", "size", 3, 300, "5"), Seed("FlRs", "the time")},
               {},
               Any(),
               true,
               {}});
  t.push_back({"Polar",
               "Polar Coordinates",
               {Enum("Cnvr", "conversion", {{"RctP", "to-polar"}, {"PlrR", "to-rectangular"}}, "to-polar")},
               {},
               Any(),
               true,
               {}});
  // "ShrS" and "ShrE" are indexes into the points of "ShrP". Their upper limit depends on how many
  // points are given, so the table leaves them unpinned and the help words are replaced further
  // down.
  t.push_back({"Shear",
               "Shear",
               {{"ShrP", "points", KeyType::Points, 0, 0, false, nullptr, {}, "0,1:0,128"},
                Enum("UndA", "undefined", {{"WrpA", "wrap"}, {"RptE", "repeat"}}, "wrap"),
                Int("ShrS", "first", -kAnyInt - 1, kAnyInt, "0", false),
                Int("ShrE", "last", -kAnyInt - 1, kAnyInt, "the last point", false)},
               {},
               Any(),
               true,
               {}});
  t.push_back({"SmartBlur",
               "Smart Blur",
               {Flt("Rds ", "radius", 0.1, 100, "3"), Flt("Thsh", "threshold", 0.1, 100, "25"),
                Enum("SmBQ", "quality", {{"SBQL", "low"}, {"SBQM", "medium"}, {"SBQH", "high"}}, "low"),
                Enum("SmBM", "mode", {{"SBMN", "normal"}, {"SBME", "edge"}, {"SBMO", "overlay"}}, "normal")},
               {},
               Any(ListOf(kBytes)),
               true,
               {}});
  t.push_back({"Spherize",
               "Spherize",
               {Int("Amnt", "amount", -100, 100, "100"),
                Enum("SphM", "mode", {{"Nrml", "normal"}, {"HrzO", "horizontal"}, {"VrtO", "vertical"}}, "normal")},
               {},
               Any(),
               true,
               {}});
  t.back().accepts.maxSide = kDistortionMaxSide;
  t.push_back({"Tiles",
               "Tiles",
               {Int("TlNm", "number", 1, 99, "10"), Int("TlOf", "offset", 1, 99, "10"),
                Enum("FlCl", "fill",
                     {{"FlBc", "background"}, {"FlFr", "foreground"}, {"FlIn", "inverse"}, {"FlSm", "unaltered"}},
                     "background"),
                Seed("FlRs", "the time")},
               {},
               Any(ListOf(kBytes)),
               true,
               {}});
  t.push_back({"Twirl", "Twirl", {Int("Angl", "angle", -999, 999, "50")}, {}, Any(), true, {}});
  t.back().accepts.maxSide = kDistortionMaxSide;
  t.push_back(
      {"Wave",
       "Wave",
       {Enum("Wvtp", "type", {{"WvSn", "sine"}, {"WvTr", "triangle"}, {"WvSq", "square"}}, "sine"),
        Int("NmbG", "generators", 1, 999, "5"), Int("WLMn", "wavelength-min", 1, 999, "10"),
        Int("WLMx", "wavelength-max", 1, 999, "120"), Int("AmMn", "amplitude-min", 1, 999, "5"),
        Int("AmMx", "amplitude-max", 1, 999, "35"), Int("SclH", "scale-horizontal", 1, 100, "100"),
        Int("SclV", "scale-vertical", 1, 100, "100"),
        Enum("UndA", "undefined", {{"WrpA", "wrap"}, {"RptE", "repeat"}}, "repeat"), Seed("RndS", "the tick count")},
       {},
       Any(),
       true,
       {}});
  t.push_back({"Wind",
               "Wind",
               {Enum("WndM", "method", {{"Wnd ", "wind"}, {"Blst", "blast"}, {"Stgr", "stagger"}}, "wind"),
                Enum("Drct", "direction", {{"Left", "left"}, {"Rght", "right"}}, "left")},
               {},
               Any(ListOf(kBytes)),
               true,
               {}});
  t.push_back(
      {"ZigZag",
       "ZigZag",
       {Int("Amnt", "amount", -100, 100, "10"), Int("NmbR", "ridges", 0, 20, "5"),
        Enum("ZZTy", "style", {{"ArnC", "around-centre"}, {"OtFr", "out-from-centre"}, {"PndR", "pond-ripples"}},
             "pond-ripples")},
       {},
       Any(),
       true,
       {}});
  // The modes are empty because of none, yet the row is available, so Accepts refuses any document
  // for it even though the plug-in exists.
  t.push_back({"StrokecraftExport",
               "Paths to vector text",
               {Enum("PthS", "paths", {{"DcBn", "bounds"}, {"AllP", "all"}, {"SngP", "single"}}, "bounds", "PtSl"),
                {"WhcP", "which", KeyType::Reference, 0, 0, false, nullptr, {}, "none"}},
               {},
               none,
               true,
               {}});
  // This runs after the last push_back, so that one loop covers the whole table and a missing
  // entry stops the build.
  for (PluginSpec& plugin : t) FillEntry(plugin);
  // Index 1 is "Cmpr" in the OpenEXR write keys. Putting a key before it would attach these words
  // to the wrong one. They change help only; parsing still goes by the range 0..5.
  FindKeys(t, "OpenEXR")[1].values =
      "integer 0..5: 0 or 3 none, 1 run-length, 2 zlib (one row a block), 4 PIZ, 5 PXR24";
  // Index 2 is "Cmpr" again. The condition on depth and platform is stated for the reader of help;
  // ParseKeyValue sees one key at a time and cannot check it.
  FindKeys(t, "BMP")[2].values = "true or false; true needs BtDp=4 or BtDp=8 and the Windows platform";
  // The two index keys are the only integers in this row, so the type is enough to pick them out.
  for (KeySpec& key : FindKeys(t, "Shear"))
    if (key.type == KeyType::Integer) key.values = "the index of one of the points, 0 for the first";
  return t;
}

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for a negative char.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
         });
}

// Only trailing blanks go, which turns the code "Gd  " into "Gd".
std::string TrimBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The whole text must be one finite number. std::stod would stop at the "p" of "10px" and report 2
// characters used out of 4, which is refused; it also reads "inf" and "nan", which std::isfinite
// turns away. Exponents pass: "1e3" is 1000.
double ParseNumber(const KeySpec& key, const std::string& text) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    // Text without a number and numbers too large for a double, such as "1e999", both end here.
    // Zero can't equal the length of a non-empty text, so the check below reports them in the same
    // words as other bad input.
    used = 0;
  }
  // Taken as written: an empty number, or blanks before it, are refused as blanks after it are.
  if (text.empty() || std::isspace(uint8_t(text.front())) || used != text.size() || !std::isfinite(value))
    throw std::invalid_argument(std::string(key.name) + " takes a number, not '" + text + "'");
  return value;
}

std::string Range(const KeySpec& key) { return Number(key.minimum) + ".." + Number(key.maximum); }

// "16, 24 or 32"
std::string OneOf(const std::vector<int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i)
    text += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + std::to_string(values[i]);
  return text;
}

Value PointValue(double h, double v) {
  auto point = std::make_shared<Descriptor>();
  point->Put(MakeFourCC("Hrzn"), Value{h});
  point->Put(MakeFourCC("Vrtc"), Value{v});
  return Value{ObjectValue{MakeFourCC("Pnt "), point}};
}

// Splits at the first comma, so "1,2,3" leaves "2,3" as the vertical part, which ParseNumber
// refuses. A missing half is an empty text and is refused too.
Value ParsePoint(const KeySpec& key, const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos)
    throw std::invalid_argument(std::string(key.name) + " takes a point HORIZONTAL,VERTICAL, not '" + text + "'");
  return PointValue(ParseNumber(key, text.substr(0, comma)), ParseNumber(key, text.substr(comma + 1)));
}

}  // namespace

const std::vector<PluginSpec>& Plugins() {
  // A function-local static is built once even when several threads make the first call together.
  static const std::vector<PluginSpec> table = MakeTable();
  return table;
}

// Full names and titles are tried over the whole table before shortened titles, so an exact match
// further down wins over a partial one higher up. The result may be a row that is not available;
// callers must look at that field.
const PluginSpec* FindPlugin(std::string_view name) {
  for (const auto& plugin : Plugins())
    if (SameText(plugin.name, name) || SameText(plugin.title, name)) return &plugin;
  // A title's first part, before what it says in brackets: "IFF" for "IFF (Amiga ILBM and Maya)".
  for (const auto& plugin : Plugins()) {
    const std::string_view title = plugin.title;
    // The blank belongs to the search text, so the part before it ends cleanly: in "IFF (Amiga
    // ILBM and Maya)" it is found at 3, which leaves "IFF".
    const auto bracket = title.find(" (");
    if (bracket != std::string_view::npos && SameText(title.substr(0, bracket), name)) return &plugin;
  }
  return nullptr;
}

// The dot is part of the match: ".LBM" finds the AIFF row, "lbm" finds nothing.
const PluginSpec* FormatForExtension(std::string_view extension) {
  for (const auto& plugin : Plugins())
    for (const char* known : plugin.extensions)
      if (SameText(known, extension)) return &plugin;
  return nullptr;
}

// "Rds", "Rds " and "radius" all find the same key, and the first match in the list wins. The
// pointer refers into keys, so that vector must outlive it.
const KeySpec* FindKey(const std::vector<KeySpec>& keys, std::string_view name) {
  for (const auto& key : keys)
    if (SameText(TrimBlanks(key.code), name) || SameText(key.code, name) || SameText(key.name, name)) return &key;
  return nullptr;
}

// The reason is written on refusal only; on success why keeps whatever it held. The depth and the
// mode are looked up in separate lists, so the caller must pass a pair that belongs to the same
// document.
bool Accepts(const PluginSpec& plugin, int recordMode, int depth, int planes, std::string& why) {
  const auto& a = plugin.accepts;
  if (std::find(a.depths.begin(), a.depths.end(), depth) == a.depths.end()) {
    why = std::string(plugin.title) + " does not take " + std::to_string(depth) + "-bit documents";
    return false;
  }
  if (std::find(a.recordModes.begin(), a.recordModes.end(), recordMode) == a.recordModes.end()) {
    why = std::string(plugin.title) + " does not take documents of this colour mode";
    return false;
  }
  // A limit of 0 switches this test off.
  if (a.maxPlanes && planes > a.maxPlanes) {
    why = std::string(plugin.title) + " takes at most " + std::to_string(a.maxPlanes) + " planes";
    return false;
  }
  return true;
}

Value ParseKeyValue(const KeySpec& key, const std::string& text) {
  switch (key.type) {
    case KeyType::Integer: {
      const double value = ParseNumber(key, text);
      // Whole numbers are read as doubles, so "10.0" and "1e2" pass as 10 and 100 while "10.5" is
      // refused.
      if (value != std::floor(value))
        throw std::invalid_argument(std::string(key.name) + " takes a whole number, not '" + text + "'");
      // This comes before the range test so that the message names the real choices: BtDp=20 lies
      // within 16..32 but gets "takes 16, 24 or 32".
      if (!key.only.empty() && std::find(key.only.begin(), key.only.end(), value) == key.only.end())
        throw std::invalid_argument(std::string(key.name) + " takes " + OneOf(key.only) + ", not " + text);
      // Unpinned keys are tested as well. Their range is all of int32_t, which keeps the cast
      // below defined: 2147483648 is refused here instead of overflowing.
      if (value < key.minimum || value > key.maximum)
        throw std::invalid_argument(std::string(key.name) + " must lie in " + Range(key) + ", not " + text);
      return Value{int32_t(value)};
    }
    case KeyType::Float: {
      const double value = ParseNumber(key, text);
      if (key.pinned && (value < key.minimum || value > key.maximum))
        throw std::invalid_argument(std::string(key.name) + " must lie in " + Range(key) + ", not " + text);
      return Value{value};
    }
    case KeyType::Boolean:
      if (SameText(text, "true") || text == "1" || SameText(text, "yes")) return Value{true};
      if (SameText(text, "false") || text == "0" || SameText(text, "no")) return Value{false};
      throw std::invalid_argument(std::string(key.name) + " takes true or false, not '" + text + "'");
    case KeyType::Enumerated: {
      // The user may leave out a code's trailing blanks, but the value is built from the full
      // code: both "Zm" and "zoom" give 'Zm  '.
      for (const auto& choice : key.choices)
        if (SameText(TrimBlanks(choice.code), text) || SameText(choice.code, text) || SameText(choice.name, text))
          return Value{Enumerated{FourCCFromText(key.enumType ? key.enumType : key.code), FourCCFromText(choice.code)}};
      std::string allowed;
      for (const auto& choice : key.choices) {
        if (!allowed.empty()) allowed += ", ";
        allowed += choice.name;
      }
      throw std::invalid_argument(std::string(key.name) + " takes one of " + allowed + ", not '" + text + "'");
    }
    case KeyType::Point:
      return ParsePoint(key, text);
    case KeyType::Points: {
      ListValue list;
      // Every piece between colons is a point, the empty one after a last colon too.
      for (size_t start = 0, colon = 0; colon != std::string::npos; start = colon + 1) {
        // For "0,1:0,128" the first colon is at 3, giving the piece "0,1"; the next piece starts
        // at 4, finds no colon, and substr cuts the oversized length to the end of the text,
        // giving "0,128". The loop then ends.
        colon = text.find(':', start);
        list.items.push_back(ParsePoint(key, text.substr(start, colon - start)));
      }
      return Value{list};
    }
    case KeyType::Alias:
      // The text is taken over as it stands; whether such a file exists is not checked here.
      return Value{AliasValue{text}};
    case KeyType::Reference:
      return Value{ReferenceValue{{{MakeFourCC("Path"), text}}}};
  }
  // Each case above returns or throws, so this is reached only by a type outside the enumeration.
  throw std::invalid_argument("unknown key type");
}

namespace {

// What a key's type takes, in help's words.
std::string TypeWords(const KeySpec& key) {
  switch (key.type) {
    case KeyType::Integer:
      // The list of single values goes first, since its range alone would promise too much. Keys
      // with the full int32_t range fall below -2e9 and read "any integer" instead of two
      // ten-digit limits.
      return !key.only.empty()    ? "integer " + OneOf(key.only)
             : key.minimum < -2e9 ? "any integer"
                                  : "integer " + Range(key);
    case KeyType::Float:
      return "number " + Range(key);
    case KeyType::Boolean:
      return "true or false";
    case KeyType::Enumerated: {
      std::string out = "one of";
      for (const auto& choice : key.choices)
        out += ' ' + std::string(choice.name) + " (" + TrimBlanks(choice.code) + ')';
      return out;
    }
    case KeyType::Point:
      return "point HORIZONTAL,VERTICAL";
    case KeyType::Points:
      return "points H,V:H,V...";
    case KeyType::Alias:
      return "file";
    case KeyType::Reference:
      return "path name";
  }
  return {};
}

}  // namespace

// Targa's compression key reads "Cmpr (compress): true or false; default false". Words set in
// values replace those of the type.
std::string DescribeKey(const KeySpec& key) {
  return TrimBlanks(key.code) + " (" + key.name + "): " + (key.values ? key.values : TypeWords(key)) + "; default " +
         key.defaultText;
}

std::string DescribeModes(const PluginSpec& plugin) {
  std::string modes;
  for (int mode : plugin.accepts.recordModes) {
    ImageMode base;
    int depth;
    // An unknown mode leaves nothing reliable in base and depth, so it is skipped before either is
    // read.
    if (!ModeFromRecord(mode, base, depth)) continue;
    if (!modes.empty()) modes += ", ";
    modes += ModeName(base);
    // Modes up to 9 are named without a depth. The higher ones share a base with a lower mode, so
    // the depth tells them apart: 3 and 11 become "RGB" and "RGB-16".
    if (mode > 9) {
      modes += '-';
      modes += std::to_string(depth);
    }
  }
  return modes;
}

// BMP gives "1, 8". DescribeAccepted adds the word "bits" after it.
std::string DescribeDepths(const PluginSpec& plugin) {
  std::string depths;
  for (int depth : plugin.accepts.depths) depths += (depths.empty() ? "" : ", ") + std::to_string(depth);
  return depths;
}

std::string DescribeAccepted(const PluginSpec& plugin) {
  return DescribeModes(plugin) + " documents at " + DescribeDepths(plugin) + " bits";
}

}  // namespace standin
