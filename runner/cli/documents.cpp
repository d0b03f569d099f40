/*
 * Moves documents between disk and memory for the commands. Reading goes by content: the first
 * bytes pick a format or the .lvd reader, the extension is the fallback, and a refusal is checked
 * against the file's own header to find a plainer reason. Writing goes by extension: PlanSave
 * settles format, keys and depth without touching the disk or the document, and SaveDocument then
 * converts, writes a temporary file and commits it as the last step. The Context supplies the
 * host, the --open and --save words and the interrupt flag, which is looked at again after each
 * long step. Problems leave as the exceptions of errors.h, so a normal return means success.
 */
#include "cli/documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "cli/errors.h"
#include "cli/progress_bar.h"
#include "editor/lvd_file.h"

namespace runner {
namespace {

namespace fs = std::filesystem;
using standin::Document;
using standin::ImageMode;
using standin::PluginSpec;

constexpr uint64_t kLongestTextFile = 64ull << 20;  // a path's drawing is text of a few kilobytes
constexpr uint64_t kFullDiskBlocks = 16;            // fewer free blocks than this: the disk is full

// Works byte by byte. The cast to uint8_t matters: tolower is undefined for negative values, which
// a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(uint8_t(c)));
  return text;
}

// The extension includes its dot and case is ignored, so "A.LVD" matches. A file called just
// ".lvd" does not, as std::filesystem sees no extension in it.
bool IsLvd(const fs::path& path) { return Lower(path.extension().string()) == ".lvd"; }

// PlanSave deals with .lvd before it calls this, so .lvd appears in the message as a choice for
// the user, not as a format looked up here.
const PluginSpec& FormatForWriting(const fs::path& path) {
  const auto* format = standin::FormatForExtension(path.extension().string());
  if (!format)
    throw UsageError("cannot tell the format of " + path.string() +
                     ": use .bmp, .tga, .iff, .ilbm, .lbm, .exr or .lvd");
  return *format;
}

// What a file holds by its first bytes, as image tools tell it; a known file without a format is an .lvd document.
struct Recognised {
  // When this is true and format is null, the file is an .lvd document; when it is false, the
  // bytes told nothing and the extension decides.
  bool known = false;
  const PluginSpec* format = nullptr;
};

// Targa has no signature at its start, so the header is judged by whether its fields make sense
// together. Sides are little-endian: bytes 0x80 0x02 at 12 and 13 give a width of 640. Types 1 to
// 3 are the plain forms and 9 to 11 their run-length versions.
bool SoundTargaHeader(const std::array<uint8_t, 18>& h, size_t got) {
  if (got < 18) return false;
  const int mapType = h[1], type = h[2];
  const int width = h[12] | h[13] << 8, height = h[14] | h[15] << 8, bits = h[16];
  const bool typeKnown = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
  const bool bitsKnown = bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
  return mapType <= 1 && typeKnown && bitsKnown && width > 0 && height > 0;
}

// The real signatures are tried first and the Targa test last, since that one is a judgement of
// plausibility and not a match. A file that cannot be opened leaves got at 0 and comes back as not
// known.
Recognised RecogniseContent(const fs::path& path) {
  std::array<uint8_t, 18> head{};
  size_t got = 0;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    got = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
  }
  // Compares against bytes that were really read; the zeros that pad head after a short file do
  // not count.
  auto starts = [&](const char* magic, size_t n) { return got >= n && std::memcmp(head.data(), magic, n) == 0; };
  if (starts("8BLV", 4)) return {true, nullptr};
  if (starts("BM", 2)) return {true, standin::FindPlugin("BMP")};
  if (starts("FORM", 4)) return {true, standin::FindPlugin("AIFF")};
  if (starts("\x76\x2f\x31\x01", 4)) return {true, standin::FindPlugin("OpenEXR")};
  if (SoundTargaHeader(head, got)) return {true, standin::FindPlugin("Targa")};
  return {};
}

// The depth that fits the document, unless the command line chose one.
void AddDefaultDepth(const PluginSpec& format, const Document& doc, standin::Descriptor& keys) {
  const auto depthKey = standin::MakeFourCC("BtDp");
  if (keys.Has(depthKey)) return;
  // Planes beyond the colour ones, such as a fourth plane in an RGB document, call for 32 bits, so
  // that there is room for one of them.
  const bool extra = doc.PlaneCount() > doc.ColourPlanes();
  if (std::string(format.name) == "BMP") {
    // The codes are four characters long, so "BD1 " and "BD8 " need their trailing space.
    const char* code = doc.mode == ImageMode::Bitmap                                   ? "BD1 "
                       : doc.mode == ImageMode::Grey || doc.mode == ImageMode::Indexed ? "BD8 "
                       : extra                                                         ? "BD32"
                                                                                       : "BD24";
    keys.Put(depthKey, standin::Value{standin::Enumerated{depthKey, standin::FourCCFromText(code)}});
  } else if (std::string(format.name) == "Targa" && doc.mode == ImageMode::RGB) {
    // Targa takes this key as a plain integer, where BMP takes an enumerated value.
    keys.Put(depthKey, standin::Value{int32_t(extra ? 32 : 24)});
  }
}

// One rule for every format: a document is saved at its own depth when the format takes its mode there, else at
// the nearest depth at which the format does (floats for OpenEXR, bytes for BMP), converted as --depth converts;
// 0 when the format takes the mode at no depth.
int FittingDepth(const PluginSpec& format, const Document& doc) {
  // A negative record mode means that the mode does not exist at that depth. The reason that
  // Accepts gives is dropped, because the caller words its own refusal.
  auto takes = [&](int depth) {
    std::string why;
    const int mode = standin::RecordMode(doc.mode, depth);
    return mode >= 0 && standin::Accepts(format, mode, depth, doc.PlaneCount(), why);
  };
  if (takes(doc.depth)) return doc.depth;
  int chosen = 0;
  // For a 16-bit document and a format with depths 8 and 32, the distances are 8 and 16, so 8 is
  // chosen. Depths below 8 are left out as targets: a 1-bit document stays 1-bit through the test
  // above, but nothing is converted down to that.
  for (int d : format.accepts.depths)
    if (d >= 8 && takes(d) && (chosen == 0 || std::abs(d - doc.depth) < std::abs(chosen - doc.depth))) chosen = d;
  return chosen;
}

// The extensions of the formats that take the document, for a refusal to name: ".tga, .iff or .lvd".
std::string FormatsThatTake(const Document& doc) {
  std::vector<std::string> names;
  for (const auto& format : standin::Plugins())
    if (format.kind == standin::PluginKind::Format && format.available && !format.extensions.empty() &&
        FittingDepth(format, doc))
      names.push_back(format.extensions.front());
  names.push_back(".lvd");  // the editor's own file holds every mode and depth
  std::string text;
  // Three names join as ".tga, .iff or .lvd"; a single name stands alone without a separator.
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

// Gives nothing both when the key is absent and when it holds another type of value. The code is
// unpacked from its highest byte down, so 0x42443820 reads "BD8 ", trailing space included.
std::optional<std::string> EnumeratedKey(const standin::Descriptor& keys, const char* code) {
  const standin::Value* value = keys.Find(standin::FourCCFromText(code));
  const auto* e = value ? std::get_if<standin::Enumerated>(&value->v) : nullptr;
  if (!e) return std::nullopt;
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) text += char(e->value >> shift);
  return text;
}

// Values that the format would quietly change are refused, saying what it takes.
void CheckSaveKeys(const PluginSpec& format, const standin::Descriptor& keys) {
  // Relies on AddDefaultDepth having run: an RGB document saved with Cmpr=true and no BtDp has
  // BD24 by now and is refused, while a grey one has BD8 and passes.
  if (std::string(format.name) == "BMP") {
    const standin::Value* compress = keys.Find(standin::MakeFourCC("Cmpr"));
    const bool compressed = compress && std::get_if<bool>(&compress->v) && std::get<bool>(compress->v);
    const auto depth = EnumeratedKey(keys, "BtDp");
    const bool os2 = EnumeratedKey(keys, "Pltf") == std::optional<std::string>("OS2 ");
    if (compressed && (os2 || (depth != "BD4 " && depth != "BD8 ")))
      throw UsageError("BMP compresses only 4- and 8-bit Windows files: Cmpr=true needs BtDp=4 or BtDp=8");
  }
}

// Asks about the folder, as the file itself may not exist. A bare file name has no parent and
// means the current folder. If the query fails, the disk counts as not full, so the original error
// is reported.
bool DiskIsFull(const fs::path& file) {
  struct statvfs disk {};
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return ::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail < kFullDiskBlocks;
}

// The largest side that each format reads; a file that claims more is refused by the format.
constexpr std::pair<const char*, int64_t> kLargestReadSides[] = {{"BMP", 30000}, {"OpenEXR", 262144}, {"AIFF", 32767}};
constexpr size_t kHeaderBytes = 65536;  // where a header tells the picture's size

// Signed, because BMP heights and OpenEXR window corners can be negative: FE FF FF FF gives -2. A
// read past the end gives 0. The result is 64 bits wide so that callers can subtract two values
// without overflow.
int64_t Little32(const std::vector<uint8_t>& b, size_t at) {
  return at + 4 <= b.size() ? int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24) : 0;
}
// The big-endian, unsigned counterpart, for IFF chunk lengths; also 0 past the end.
uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
  return at + 4 <= b.size() ? uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3] : 0;
}

// The width and height that a file's header claims: BMP's info header, OpenEXR's data window, ILBM's bitmap header.
std::optional<std::pair<int64_t, int64_t>> ClaimedSides(const std::string& format, const std::vector<uint8_t>& b) {
  // A header size of 12 at offset 14 marks the old BMP header with 16-bit sides. Later headers
  // hold 32-bit sides, with a negative height for rows stored top-down, hence the abs. The 26
  // bytes asked for cover both layouts.
  if (format == "BMP" && b.size() >= 26) {
    if (Little32(b, 14) == 12) return std::pair{int64_t(b[18] | b[19] << 8), int64_t(b[20] | b[21] << 8)};
    return std::pair{Little32(b, 18), std::abs(Little32(b, 22))};
  }
  if (format == "OpenEXR") {
    // Attributes after magic number and version: name, type, size, value; an empty name ends them.
    for (size_t at = 8; at < b.size();) {
      const auto text = [&](size_t from) {
        const auto end = std::find(b.begin() + std::ptrdiff_t(from), b.end(), 0);
        return std::string(b.begin() + std::ptrdiff_t(from), end);
      };
      const std::string name = text(at);
      if (name.empty()) break;
      const std::string type = text(at + name.size() + 1);
      // The 6 is the two zero bytes that end name and type plus the four bytes of the size. For
      // dataWindow and box2i at offset 8 the value starts at 8 + 10 + 5 + 6 = 29, and its size is
      // at 25, which is value - 4.
      const size_t value = at + name.size() + type.size() + 6;
      // The box holds the left, top, right and bottom corners, with the last pixel included: 0 to
      // 1919 is 1920 wide, hence the + 1.
      if (name == "dataWindow" && type == "box2i" && value + 16 <= b.size())
        return std::pair{Little32(b, value + 8) - Little32(b, value) + 1,
                         Little32(b, value + 12) - Little32(b, value + 4) + 1};
      at = value + size_t(uint32_t(Little32(b, value - 4)));
    }
  }
  // Chunks begin after the 12 bytes of FORM, length and form type. Each has an 8-byte head and
  // data padded to an even length, so a length of 5 moves on by 14.
  if (format == "AIFF" && b.size() >= 12 && std::memcmp(b.data(), "FORM", 4) == 0) {
    for (size_t at = 12; at + 12 <= b.size(); at += 8 + ((Big32(b, at + 4) + 1) & ~1u))
      if (std::memcmp(b.data() + at, "BMHD", 4) == 0)
        return std::pair{int64_t(b[at + 8] << 8 | b[at + 9]), int64_t(b[at + 10] << 8 | b[at + 11])};
  }
  return std::nullopt;
}

// What a format's refusal to read a file means, told from the file's own header where the format's code says
// little: a picture larger than the format reads, a file cut short. Nothing when the header shows neither.
std::optional<std::string> WhyNotRead(const fs::path& path, const PluginSpec& format, int16_t result) {
  // Other codes have a meaning of their own, which the caller words through FailWith.
  if (result != -1 && result != -30500 && result != -30501) return std::nullopt;
  std::vector<uint8_t> head(kHeaderBytes);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    // Cuts head to the bytes really read, so that the bounds checks in ClaimedSides hold for short
    // files. If the file cannot be opened, head stays all zeros and neither header test finds
    // anything.
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
  }
  const std::string name = format.name;
  for (const auto& [reader, largest] : kLargestReadSides) {
    const auto sides = name == reader ? ClaimedSides(name, head) : std::nullopt;
    // The limit itself is allowed: a BMP 30000 pixels wide passes and one of 30001 is named here.
    // This test comes before the length test, so an oversized picture is reported by its size even
    // if the file is also short.
    if (sides && (sides->first > largest || sides->second > largest))
      return "it is " + std::to_string(sides->first) + " x " + std::to_string(sides->second) + " pixels, and the " +
             format.title + " format reads at most " + std::to_string(largest) + " pixels a side";
  }
  const bool chunked =
      head.size() >= 8 && (std::memcmp(head.data(), "FORM", 4) == 0 || std::memcmp(head.data(), "FOR4", 4) == 0);
  // The stored length leaves out the first 8 bytes: a claim of 1000 needs a file of 1008. The sum
  // is made in 64 bits so that a claim near 4 GB does not wrap. FOR4 files are not recognised by
  // content and get here through their extension.
  if (name == "AIFF" && chunked && !error && uint64_t(Big32(head, 4)) + 8 > size)
    return "it is cut short: its header claims " + std::to_string(uint64_t(Big32(head, 4)) + 8) +
           " bytes, and the file holds " + std::to_string(size);
  if (result == -1) return std::string("it is damaged or cut short");
  return std::nullopt;
}

}  // namespace

// The text in what goes directly before the path, so it must bring its own trailing space. stat
// follows symbolic links: a link to a regular file passes, and a dangling one is reported as not
// existing.
void RequireRegularFile(const fs::path& path, const std::string& what) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // Kept at once, since building the message may change errno.
    const int why = errno;
    throw Failure("cannot open " + what + path.string() + ": " +
                  (why == ENOENT ? std::string("the file does not exist") : std::strerror(why)) + ".");
  }
  if (!S_ISREG(status.st_mode))
    throw Failure("cannot open " + what + path.string() + ": it is " + KindOfFile(status.st_mode) + ", not a file.");
}

// Judged by a round trip through UTF-16: the path passes if it comes back byte for byte.
bool IsUnicodePath(const std::string& path) { return standin::Utf8FromUtf16(standin::Utf16FromUtf8(path)) == path; }

std::string ReadTextFile(const fs::path& path, const std::string& what) {
  RequireRegularFile(path, what);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (!error && size > kLongestTextFile)
    throw Failure("cannot open " + what + path.string() + ": it is larger than 64 MB.");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure("cannot open " + what + path.string() + ".");
  std::string text(error ? 0 : size, '\0');
  file.read(text.data(), std::streamsize(text.size()));
  // Trims the text to what arrived, in case the file shrank after its size was taken.
  text.resize(size_t(file.gcount()));
  return text;
}

// The result is never null, even without words, so callers may add defaults to it directly. A word
// is split at its first '=', so a value may contain further ones: "A=b=c" gives the value "b=c".
std::shared_ptr<standin::Descriptor> ParseKeys(const PluginSpec& plugin, const std::vector<standin::KeySpec>& keys,
                                               const std::vector<std::string>& words) {
  auto descriptor = std::make_shared<standin::Descriptor>();
  for (const auto& word : words) {
    const auto equals = word.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError("'" + word + "' is not KEY=VALUE");
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    const standin::KeySpec* key = standin::FindKey(keys, name);
    if (!key) {
      std::string allowed;
      for (const auto& k : keys) {
        if (!allowed.empty()) allowed += ", ";
        allowed += k.name;
      }
      if (allowed.empty()) throw UsageError(std::string(plugin.title) + " takes no keys, not '" + name + "'");
      std::string message = plugin.title;
      message += " has no key '" + name + "'; it takes ";
      message += allowed;
      throw UsageError(message);
    }
    if (value.empty()) throw UsageError(std::string(plugin.title) + ": " + key->name + " needs a value");
    // ParseKeyValue reports a bad value as invalid_argument; it is turned into a UsageError here
    // so that main exits with 2 and the message names the plug-in.
    try {
      // A file is named by its whole path, whatever folder the plug-in opens it from.
      const std::string text = key->type == standin::KeyType::Alias ? fs::absolute(value).string() : value;
      descriptor->Put(standin::FourCCFromText(key->code), standin::ParseKeyValue(*key, text));
    } catch (const std::invalid_argument& e) {
      throw UsageError(std::string(plugin.title) + ": " + e.what());
    }
  }
  return descriptor;
}

// The order of the tests decides the message. An interrupt goes first, whatever code the stopped
// run gave. The check for an entry without a plug-in must come before positive codes are taken as
// a cancelled dialog, or a missing plug-in would look like the user's choice.
void FailWith(Context& context, const PluginSpec& plugin, const std::string& who, const standin::RunResult& run,
              const fs::path& written) {
  if (context.interrupt && context.interrupt->load()) throw Interrupted();
  if (context.dialog && run.result == standin::kUserCancelled) throw Cancelled();
  if (run.result > 0 && context.host->About(plugin.name) != 0)
    throw Failure(std::string(plugin.title) + " is not in this build of the module.");
  // Lens Flare, Mezzotint, Wave, Shear and Displace answer a cancelled dialog with 1, not with the cancel code.
  if (context.dialog && run.result > 0) throw Cancelled();
  // A full disk is considered only when the caller says where it was writing; LoadDocument passes
  // no path.
  if (!written.empty() && DiskIsFull(written)) throw Failure(who + " failed: the disk is full.");
  if (std::string(plugin.name) == "Displace") {  // the map reader's own codes
    const char* map = run.result == -25040 ? "the map file is too short to be an .lvd document"
                      : run.result == -25050
                          ? "the map is an .lvd document of a version or compression it does not read"
                      : run.result == -25090 ? "the map is not an .lvd document it can use"
                                             : nullptr;
    if (map) throw Failure(who + " failed: " + map + ".");
  }
  throw Failure(who + " failed: " + standin::DescribeResult(run.result) + ".");
}

// Content wins over the extension: a BMP file named x.tga is read as BMP, with a note on stderr.
Document LoadDocument(Context& context, const fs::path& path) {
  RequireRegularFile(path, "");
  const Recognised content = RecogniseContent(path);
  const auto* named = standin::FormatForExtension(path.extension().string());
  if (!content.known && !IsLvd(path) && !named)
    throw Failure("cannot open " + path.string() +
                  ": it is none of the formats that the editor reads (BMP, Targa, IFF, OpenEXR, .lvd).");
  // A file that its first bytes do not name is left to the format or the document reader of its extension,
  // which refuses it in its own words.
  const bool lvd = content.known ? content.format == nullptr : IsLvd(path);
  // May be null here for an .lvd document. That branch returns or throws before reader is used,
  // and the check above has refused files for which neither content nor extension gives a reader.
  const PluginSpec* reader = content.known ? content.format : named;
  if (content.known && (lvd ? !IsLvd(path) : named != reader))
    std::fprintf(stderr, "Note: %s holds %s; it is read as such.\n", path.string().c_str(),
                 lvd ? "an .lvd document" : (std::string("a ") + reader->title + " file").c_str());
  if (lvd) {
    try {
      Document doc = standin::ReadLvd(path);
      doc.name = path.stem().string();
      return doc;
    } catch (const standin::LvdError& e) {
      throw Failure("cannot open " + path.string() + ": " + e.what() + ".");
    }
  }
  const PluginSpec& format = *reader;
  standin::FormatOptions options;
  options.descriptor = ParseKeys(format, format.readKeys, context.openKeys);
  options.interrupt = context.interrupt;
  ProgressBar bar("Opening " + path.filename().string());
  // The callback refers to the local bar, so it must not be called after this function ends. The
  // same holds in SaveDocument.
  options.progress = [&](int32_t done, int32_t total) { bar.Update(done, total); };
  standin::OpenResult open;
  try {
    open = context.host->OpenFile(format.name, path, options);
  } catch (const std::exception& e) {
    throw Failure(std::string(e.what()) + ".");
  }
  // An interrupted read is not explained from the header, as it would then be called damaged when
  // the user had merely stopped it.
  if (!open.run.Ok() && !(context.interrupt && context.interrupt->load()))
    if (const auto why = WhyNotRead(path, format, open.run.result))
      throw Failure("cannot open " + path.string() + ": " + *why + ".");
  if (open.run.result == -30500)  // the format's "cannot" answer, given while reading
    throw Failure("cannot open " + path.string() + ": it is a kind of " + format.title +
                  " file that this format does not read.");
  if (!open.run.Ok()) FailWith(context, format, std::string(format.title) + " reading " + path.string(), open.run);
  // The move is needed to avoid a copy: a member of a local object is not moved implicitly on
  // return.
  return std::move(open.document);
}

// For .lvd the plan has no format and null keys and keeps the document's depth. Otherwise the
// steps depend on each other: keys are parsed first, so that later defaults fill in only what the
// user left out, and they are checked last, with the defaults in place.
SavePlan PlanSave(Context& context, const Document& doc, const fs::path& out) {
  SavePlan plan;
  plan.depth = doc.depth;
  if (IsLvd(out)) return plan;
  const PluginSpec& format = FormatForWriting(out);
  plan.format = &format;
  plan.keys = ParseKeys(format, format.keys, context.saveKeys);
  plan.depth = FittingDepth(format, doc);
  if (!plan.depth)
    throw Failure("cannot save " + out.string() + " as " + format.title + ": it takes " +
                  standin::DescribeAccepted(format) + ", not " + standin::ModeName(doc.mode) + " at " +
                  std::to_string(doc.depth) + " bits; " + FormatsThatTake(doc) + " would take it.");
  const bool iff = std::string(format.name) == "AIFF";
  const auto platform = EnumeratedKey(*plan.keys, "Pltf");
  // Goes by the planned depth, not the document's, as that is what the file will hold. A platform
  // given with --save is kept, and a conflict with it is an error, not a silent change.
  if (iff && plan.depth == 16 && !platform) {  // deep IFF files are Maya's
    const auto key = standin::MakeFourCC("Pltf");
    plan.keys->Put(key, standin::Value{standin::Enumerated{key, standin::MakeFourCC("Maya")}});
  } else if (iff && plan.depth == 16 && platform == std::optional<std::string>("Amga")) {
    throw UsageError("Amiga IFF files hold at most 8 bits: use --save Pltf=maya, or --depth 8");
  }
  AddDefaultDepth(format, doc, *plan.keys);
  CheckSaveKeys(format, *plan.keys);
  return plan;
}

// May change the caller's document, which is converted in place when the format needs another
// depth. Planning comes before the output file is set up, so a refused format or key costs
// nothing.
void SaveDocument(Context& context, Document& doc, const fs::path& out, const BeforeCommit& before) {
  const SavePlan plan = PlanSave(context, doc, out);
  OutputFile file(out);
  if (!plan.format) {
    const auto bytes = standin::SerialiseLvd(doc);
    std::ofstream stream(file.Temporary(), std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closed before the stream is tested, because buffered bytes may reach the disk only now and a
    // full disk would otherwise go unnoticed.
    stream.close();
    if (!stream)
      throw Failure("cannot write " + out.string() + ": " +
                    (DiskIsFull(file.Temporary()) ? "the disk is full" : "the disk refused the data") + ".");
    // The last look at the interrupt flag before OUT is replaced; the format branch below does the
    // same after its run.
    if (context.interrupt && context.interrupt->load()) throw Interrupted();
    if (before) before({});
    file.Commit();
    return;
  }
  const PluginSpec& format = *plan.format;
  if (plan.depth != doc.depth) {
    std::fprintf(stderr, "Note: %s takes %s at %d bits, not %d; %s is written at %d bits.\n", format.title,
                 standin::ModeName(doc.mode), plan.depth, doc.depth, out.string().c_str(), plan.depth);
    try {
      standin::ConvertDepth(doc, plan.depth);
    } catch (const std::invalid_argument&) {
      // Left for the format to refuse in its own words.
    }
  }
  standin::FormatOptions options;
  options.descriptor = plan.keys;
  if (context.saveDialog) options.playMode = standin::PlayMode::Dialog;
  options.interrupt = context.interrupt;
  ProgressBar bar("Saving " + out.filename().string());
  options.progress = [&](int32_t done, int32_t total) { bar.Update(done, total); };
  standin::RunResult run;
  try {
    // The format writes to the temporary path, while the progress bar and the messages name OUT,
    // the file that the user knows.
    run = context.host->SaveFile(format.name, doc, file.Temporary(), options);
  } catch (const std::exception& e) {
    throw Failure(std::string(e.what()) + ".");
  }
  // Passing the temporary path lets FailWith look at the disk that was being written to.
  if (!run.Ok())
    FailWith(context, format, std::string(format.title) + " writing " + out.string(), run, file.Temporary());
  if (context.interrupt && context.interrupt->load()) throw Interrupted();
  if (before) before(run);
  file.Commit();
}

}  // namespace runner
