/*
 * Builds small resource files in temporary folders and reads them back through the icon store, the
 * string table and the resource file reader. The icon tests write a binary index plus the data
 * files it points into, then check which bytes come back for a type and a name or id. The string
 * tests feed UTF-16 text to the parser, directly or through the framework's resource file. That
 * file and the services are process-wide state, so the test that uses them resets both before and
 * after.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "abi/types.h"
#include "framework/core/errors/exception.h"
#include "framework/core/files/file_location.h"
#include "framework/core/memory/block.h"
#include "framework/core/process/framework_entry.h"
#include "framework/core/resources/icon_store.h"
#include "framework/core/resources/resource_file.h"
#include "framework/core/resources/string_table.h"
#include "framework/core/services/service.h"
#include "framework/core/streams/container.h"
#include "os/resource_files.h"

namespace Tarvo {
namespace {

// The array reference accepts only a literal of four characters plus its terminator, so a code of
// the wrong length does not compile.
constexpr ResType Type(const char (&code)[5]) { return abi::MakeFourCC(code); }

class TempFolder {
 public:
  TempFolder() {
    // Has to be a writable array, because mkdtemp replaces the X characters in place and returns a
    // pointer to this same buffer.
    char pattern[] = "/tmp/core-res-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  // Tests declare the folder first, so it is destroyed last and the files outlive the stores that
  // read them.
  ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a reader opens it.
    std::ofstream(path_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteText(const std::string& name, const std::string& text) const {
    Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The index, laid out byte by byte as the store reads it.
class IndexBuilder {
 public:
  IndexBuilder() {
    const std::string header = "Lumenvale Icon Resource Index 1.0\n";
    bytes_.assign(header.begin(), header.end());
    // The header takes 34 bytes and four data file names of 128 bytes follow: 34 + 512 = 546.
    // Entries start right after.
    bytes_.resize(546, 0);
  }
  void SetDataFileName(int n, const std::string& name, bool terminated = true) {
    std::uint8_t* field = bytes_.data() + 34 + 128 * n;
    // Without a terminator the field is filled with 'z', so an empty name yields 128 of them and
    // no zero byte before the next field.
    std::memset(field, terminated ? 0 : 'z', 128);
    // A fixed field of 128 bytes: a name of 128 has no terminator.
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
    std::memcpy(field, name.data(), std::min<std::size_t>(name.size(), 128));
  }
  // One entry with one variant, width, height and hot spot.
  void AddEntry(const std::string& name, int dataFile, int column, std::uint32_t offset, std::uint32_t size) {
    // An entry is 48 bytes of name, four groups of four 32-bit values (widths, heights, hot spot x
    // and y), then 32 offsets and 32 sizes: 48 + 64 + 128 + 128 = 368. A name longer than 48 bytes
    // would run into the widths.
    std::vector<std::uint8_t> entry(368, 0);
    std::memcpy(entry.data(), name.data(), name.size());
    Put(entry, 48 + 4 * dataFile, 16);  // width
    Put(entry, 64 + 4 * dataFile, 9);   // height
    Put(entry, 80, 3);                  // hot spot x
    Put(entry, 96, 4);                  // hot spot y
    // Offsets and sizes are tables of four data files by eight columns. For file 1, column 2 the
    // slot is 10, so the offset goes to byte 152 and the size to byte 280.
    Put(entry, 112 + 4 * (dataFile * 8 + column), offset);
    Put(entry, 240 + 4 * (dataFile * 8 + column), size);
    bytes_.insert(bytes_.end(), entry.begin(), entry.end());
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  static void Put(std::vector<std::uint8_t>& at, std::size_t offset, std::uint32_t value) {
    // Writes the low byte first whatever the byte order of the machine running the test.
    for (int i = 0; i < 4; ++i) at[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  std::vector<std::uint8_t> bytes_;
};

std::string Text(const CBlock& block) { return std::string(block.GetDataAs<char>(), block.GetLength()); }

TEST(IconStore, VariantsAreFoundByTypeIdAndName) {
  TempFolder temp;
  IndexBuilder index;
  index.SetDataFileName(0, "low.dat");
  index.SetDataFileName(1, "high.dat");
  index.AddEntry("Alpha_128", 0, 2, 4, 5);
  index.AddEntry("Arrow", 0, 0, 1, 3);
  index.AddEntry("Alpha_128", 1, 2, 2, 4);  // a later entry of the same name replaces the earlier
  ASSERT_EQ(index.bytes().size(), 546u + 3 * 368);
  temp.Write("IconResources.idx", index.bytes());
  temp.WriteText("low.dat", "0123456789");
  temp.WriteText("high.dat", "abcdefgh");
  CResourceDataProvider store([&] { return temp.path(); });
  CMemoryBlock block;
  // PICd and HICd read the same column from data file 0 and data file 1. The second "Alpha_128"
  // entry fills only file 1, and replacement is for the whole entry, so nothing of the first one's
  // file 0 variant is merged in.
  EXPECT_FALSE(store.ReadById(block, Type("PICd"), 128));  // replaced: no low-resolution variant any more
  EXPECT_TRUE(store.ReadById(block, Type("HICd"), 128));
  // Offset 2 and size 4 in "abcdefgh".
  EXPECT_EQ(Text(block), "cdef");
  // The ".PNG" ending is not part of the indexed name, yet the entry "Arrow" is found; offset 1
  // and size 3 give "123".
  EXPECT_TRUE(store.ReadByName(block, Type("PNGf"), FromUtf8("Arrow.PNG")));
  EXPECT_EQ(Text(block), "123");
  EXPECT_FALSE(store.ReadByName(block, Type("TEXT"), FromUtf8("Arrow")));
  std::int32_t x = 0;
  std::int32_t y = 0;
  EXPECT_TRUE(store.GetHotSpotByName(Type("PICn"), FromUtf8("Arrow"), x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  EXPECT_TRUE(store.GetImageSize("Arrow", 0, 0, width, height));
  EXPECT_EQ(width, 16u);
  EXPECT_EQ(height, 9u);
  // The high-resolution file has its own slot in the width and height tables, not the next column's.
  EXPECT_TRUE(store.GetImageSize("Alpha_128", 1, 2, width, height));
  EXPECT_EQ(width, 16u);
  EXPECT_EQ(height, 9u);
  EXPECT_FALSE(store.IsDisabled());
}

TEST(IconStore, AVariantPastTheEndOfATruncatedDataFileIsAbsent) {
  TempFolder temp;
  IndexBuilder index;
  index.SetDataFileName(0, "low.dat");
  index.AddEntry("Whole", 0, 0, 2, 8);  // bytes 2..9 of a 10-byte file
  index.AddEntry("Cut", 0, 0, 6, 8);    // runs past the end
  index.AddEntry("Zero", 0, 0, 0, 8);   // offset 0 means absent
  temp.Write("IconResources.idx", index.bytes());
  temp.WriteText("low.dat", "0123456789");
  CResourceDataProvider store([&] { return temp.path(); });
  CMemoryBlock block;
  // 2 + 8 = 10 equals the file length and is still allowed, while "Cut" needs 6 + 8 = 14 bytes and
  // is refused rather than shortened.
  EXPECT_TRUE(store.ReadByName(block, Type("PICn"), FromUtf8("Whole")));
  EXPECT_EQ(Text(block), "23456789");
  EXPECT_FALSE(store.ReadByName(block, Type("PICn"), FromUtf8("Cut")));
  EXPECT_FALSE(store.ReadByName(block, Type("PICn"), FromUtf8("Zero")));
}

TEST(IconStore, AnUnterminatedDataFileNameStopsAt128Bytes) {
  TempFolder temp;
  IndexBuilder index;
  index.SetDataFileName(3, "", /*terminated=*/false);
  temp.Write("IconResources.idx", index.bytes());
  CResourceDataProvider store([&] { return temp.path(); });
  // The result is not needed; the lookup makes the store deal with its index before the name and
  // the state are checked.
  store.FindEntry("anything");
  EXPECT_EQ(store.GetDataFileName(3), std::string(128, 'z'));
  EXPECT_FALSE(store.IsDisabled());  // exactly 546 bytes: valid, no entries
}

TEST(IconStore, AMalformedIndexDisablesTheStore) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
  };
  const Case cases[] = {
      {"one entry byte short", [](std::vector<std::uint8_t>& b) { b.pop_back(); }},
      {"header differs", [](std::vector<std::uint8_t>& b) { b[33] = '\r'; }},
      {"shorter than the names", [](std::vector<std::uint8_t>& b) { b.resize(300); }},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    IndexBuilder index;
    index.AddEntry("Alpha_1", 0, 0, 1, 1);
    c.spoil(index.bytes());
    temp.Write("IconResources.idx", index.bytes());
    CResourceDataProvider store([&] { return temp.path(); });
    CMemoryBlock block;
    EXPECT_FALSE(store.ReadById(block, Type("PICn"), 1)) << c.what;
    // Checked after the read, since it is the failed attempt to use the index that disables the
    // store.
    EXPECT_TRUE(store.IsDisabled()) << c.what;
  }
  // A store that is given no folder ends up disabled in the same way as one with a bad index.
  CResourceDataProvider none([] { return std::string(); });
  CMemoryBlock block;
  EXPECT_FALSE(none.ReadById(block, Type("PICn"), 1));
  EXPECT_TRUE(none.IsDisabled());
}

std::vector<std::uint8_t> Utf16(const std::u16string& text, bool bigEndian, bool mark) {
  std::vector<std::uint8_t> bytes;
  const auto put = [&](char16_t unit) {
    const auto high = static_cast<std::uint8_t>(unit >> 8);
    const auto low = static_cast<std::uint8_t>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  };
  // The mark goes through the same byte swap as the text, giving FE FF for big-endian and FF FE
  // for little-endian.
  if (mark) put(0xFEFF);
  for (const char16_t unit : text) put(unit);
  return bytes;
}

std::string Value(const CStringTable& table, const char* key) {
  const CString* value = table.Lookup(key);
  return value != nullptr ? std::string(value->View()) : "<none>";
}

void Parse(CStringTable& table, const std::vector<std::uint8_t>& bytes, bool replace = true) {
  CMemoryContainer container;
  // The data pointer of an empty vector may be null, so nothing is written in that case.
  if (!bytes.empty()) container.Write(bytes.data(), bytes.size());
  table.ParseResource(container, replace);
}

TEST(StringTable, ResourcesInEitherByteOrderOrWithoutAMark) {
  CStringTable table;
  Parse(table, {0xFF, 0xFE, 'a'});  // 3 bytes: ignored
  EXPECT_EQ(Value(table, "a"), "<none>");
  Parse(table, Utf16(u"a=b", false, true));
  EXPECT_EQ(Value(table, "a"), "b");
  Parse(table, Utf16(u"$$$/X/Big=\u2019yes", true, true));
  EXPECT_EQ(Value(table, "/X/Big"), "\u2019yes");
  // Text without a mark is read as big-endian. The "$$$" seen on the keys above is not stored as
  // part of the key.
  Parse(table, Utf16(u"/X/Plain=no mark", true, false));
  EXPECT_EQ(Value(table, "/X/Plain"), "no mark");
}

TEST(StringTable, LineSyntax) {
  CStringTable table;
  // Lines end in \r\n, \n or \r, and blank ones are skipped. The first unescaped '=' splits key
  // from value, so "a=b" survives as a value and "a\=b" loses only its backslash. A line that
  // starts with '=' adds nothing, and one without '=' gets an empty value.
  Parse(table, Utf16(u"\"$$$/X/Q=Hello\"\r\n$$$/X/E=a=b\n$$$/X/S=a\\=b\r\r$$$/X/T=end\\\"\n"
                     u"=lost\n$$$/X/NoValue\n$$$/X/B=back\\\\slash",
                     true, true));
  EXPECT_EQ(Value(table, "/X/Q"), "Hello");
  EXPECT_EQ(Value(table, "/X/E"), "a=b");
  EXPECT_EQ(Value(table, "/X/S"), "a=b");
  EXPECT_EQ(Value(table, "/X/T"), "end");  // an escaped final quote still counts as the closing one
  EXPECT_EQ(Value(table, "/X/NoValue"), "");
  EXPECT_EQ(Value(table, "/X/B"), "back\\slash");
  EXPECT_EQ(Value(table, ""), "<none>");
}

TEST(StringTable, ReplaceAndLongKeys) {
  CStringTable table;
  EXPECT_TRUE(table.Set("/k", FromUtf8("one"), false));
  // Without the replace flag an existing key keeps its value, and the result says that nothing was
  // stored.
  EXPECT_FALSE(table.Set("/k", FromUtf8("two"), false));
  EXPECT_EQ(Value(table, "/k"), "one");
  EXPECT_TRUE(table.Set("/k", FromUtf8("three"), true));
  EXPECT_EQ(Value(table, "/k"), "three");
  // 300 characters, to show that a long key is neither cut nor refused.
  const std::string longKey = "/" + std::string(299, 'k');
  table.Set(longKey.c_str(), FromUtf8("long"), false);
  EXPECT_EQ(Value(table, longKey.c_str()), "long");
}

TEST(StringTable, LoadsTheFrameworkFilesTablesLaterOnesWinning) {
  TempFolder temp;
  // Each row gives type, id, name and data file, separated by tabs. Both TStr tables define /X/A,
  // so the later one must win, while /X/B exists only in the first and must survive.
  temp.WriteText(os::kManifestName, "Trvo\t0\t\tmarker\nTStr\t1\tfirst\tone.txt\nTStr\t2\tsecond\ttwo.txt\n");
  temp.WriteText("marker", "");
  temp.Write("one.txt", Utf16(u"/X/A=first\n/X/B=only", true, true));
  temp.Write("two.txt", Utf16(u"/X/A=second", false, true));
  const os::ResFileRef file = os::OpenResourceFile(temp.path());
  ASSERT_NE(file, os::kNoResFile);
  // The framework file is remembered once found, so an earlier answer has to be dropped before the
  // new file can be picked up.
  ForgetFrameworkResFile();
  EXPECT_EQ(GetFrameworkResFile(), file);
  ShutdownServices();  // a table made earlier in this process would not have these resources
  CStringTable* table = GetStringTable(true);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Value(*table, "/X/A"), "second");
  EXPECT_EQ(Value(*table, "/X/B"), "only");
  // Must release the table; the call with false then returns null instead of making a new one.
  ShutdownFramework();
  EXPECT_EQ(GetStringTable(false), nullptr);
  os::CloseResourceFile(file);
  // Run after the close so that later tests do not get the reference to the closed file.
  ForgetFrameworkResFile();
}

TEST(ResourceFile, ReadsByIdNameAndIndexAndRestoresTheCurrentFile) {
  TempFolder temp;
  temp.WriteText(os::kManifestName, "TEXT\t5\tfive\tfive.txt\nTEXT\t6\tsix\tsix.txt\n");
  temp.WriteText("five.txt", "5");
  temp.WriteText("six.txt", "66");
  const os::ResFileRef file = os::OpenResourceFile(temp.path());
  // Makes another file current, so that the check at the end can tell whether the reads put it
  // back.
  os::UseResourceFile(os::ModuleResourceFile());
  const CResourceFile reader(file, false);
  CMemoryBlock block;
  EXPECT_EQ(reader.Count(Type("TEXT")), 2);
  EXPECT_TRUE(reader.Read(block, Type("TEXT"), 6));
  EXPECT_EQ(Text(block), "66");
  EXPECT_TRUE(reader.ReadNamed(block, Type("TEXT"), FromUtf8("five")));
  EXPECT_EQ(Text(block), "5");
  // Indexes count from 0 in manifest order, so this is the resource with id 5.
  EXPECT_TRUE(reader.ReadIndexed(block, Type("TEXT"), 0));
  EXPECT_EQ(Text(block), "5");
  EXPECT_FALSE(reader.Read(block, Type("TEXT"), 7));
  // A failed read by id empties the block and does not leave the previous "5" in it.
  EXPECT_EQ(block.GetLength(), 0u);
  CMemoryBlock untouched(3);
  // A name of 255 characters is turned down before the block is touched, so its length stays 3,
  // unlike the miss above.
  EXPECT_FALSE(reader.ReadNamed(untouched, Type("TEXT"), FromUtf8(std::string(255, 'n'))));
  EXPECT_EQ(untouched.GetLength(), 3u);
  EXPECT_EQ(os::CurrentResourceFile(), os::ModuleResourceFile());
  os::CloseResourceFile(file);
}

}  // namespace
}  // namespace Tarvo
