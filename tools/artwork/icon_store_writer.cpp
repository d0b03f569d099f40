// Packs the drawn pictures into the icon store: the index "IconResources.idx" and two data files, one for the
// 1x and one for the 2x images. A single picture fills column 0 (its 'PNGf' and 'HNGf' types); a state set fills
// column 0 with its normal face, column 4 with the pressed one and column 6 with the dark look's normal face.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "artwork.h"

namespace artwork {

namespace {

constexpr char kIndexHeader[] = "Lumenvale Icon Resource Index 1.0\n";
constexpr std::size_t kNameField = 128;
constexpr std::size_t kEntryName = 48;
constexpr int kDataFiles = 4;
constexpr int kColumns = 8;
constexpr int kNormalColumn = 0;
constexpr int kPressedColumn = 4;
constexpr int kDarkColumn = 6;
// Each data file begins with a few bytes of its own, so that no image lies at offset 0 (which means absent).
constexpr char kDataHeader[] = "Lumenvale icons\n";
const char* const kDataFileNames[2] = {"IconResources.dat", "IconResources@2x.dat"};

void PutLE32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

struct Variant {
  int column;
  const Palette* look;
  bool pressed;
};

std::vector<Variant> VariantsOf(const Art& art) {
  if (art.kind == Kind::kPicture) return {{kNormalColumn, &LightLook(), false}};
  return {
      {kNormalColumn, &LightLook(), false}, {kPressedColumn, &LightLook(), true}, {kDarkColumn, &DarkLook(), false}};
}

}  // namespace

void WriteIconStore(const std::vector<Art>& pictures, const std::string& folder) {
  std::vector<const Art*> sorted;
  for (const Art& art : pictures) sorted.push_back(&art);
  std::sort(sorted.begin(), sorted.end(), [](const Art* a, const Art* b) { return a->name < b->name; });

  std::vector<unsigned char> index(kIndexHeader, kIndexHeader + sizeof kIndexHeader - 1);
  for (int file = 0; file < kDataFiles; ++file) {
    std::string name = file < 2 ? kDataFileNames[file] : "";
    name.resize(kNameField, '\0');
    index.insert(index.end(), name.begin(), name.end());
  }
  std::vector<unsigned char> data[2];
  for (auto& bytes : data) bytes.assign(kDataHeader, kDataHeader + sizeof kDataHeader - 1);

  for (const Art* art : sorted) {
    if (art->name.size() >= kEntryName) throw std::runtime_error("name too long: " + art->name);
    const std::size_t entry = index.size();
    index.resize(entry + kEntryName + 64 + 2 * 4 * kDataFiles * kColumns, 0);
    std::memcpy(index.data() + entry, art->name.data(), art->name.size());
    const std::size_t tables = entry + kEntryName;
    for (int file = 0; file < 2; ++file) {
      const int scale = file + 1;
      PutLE32(index, tables + 4 * file, static_cast<std::uint32_t>(art->width * scale));
      PutLE32(index, tables + 16 + 4 * file, static_cast<std::uint32_t>(art->height * scale));
      PutLE32(index, tables + 32 + 4 * file, static_cast<std::uint32_t>(art->hotX * scale));
      PutLE32(index, tables + 48 + 4 * file, static_cast<std::uint32_t>(art->hotY * scale));
      for (const Variant& variant : VariantsOf(*art)) {
        cairo_surface_t* surface = Render(*art, *variant.look, variant.pressed, scale);
        const std::vector<unsigned char> png = EncodePng(surface);
        cairo_surface_destroy(surface);
        const std::size_t slot = 4 * static_cast<std::size_t>(file * kColumns + variant.column);
        PutLE32(index, tables + 64 + slot, static_cast<std::uint32_t>(data[file].size()));
        PutLE32(index, tables + 64 + 4 * kDataFiles * kColumns + slot, static_cast<std::uint32_t>(png.size()));
        data[file].insert(data[file].end(), png.begin(), png.end());
      }
    }
  }
  WriteFile(folder + "/IconResources.idx", index);
  for (int file = 0; file < 2; ++file) WriteFile(folder + "/" + kDataFileNames[file], data[file]);
}

}  // namespace artwork
