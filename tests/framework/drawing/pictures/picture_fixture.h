// What the picture tests stand on: a process whose resource folder is the repository's resources/ (so that the
// icon store holds the drawn artwork) and whose brightness level a test sets, and a scratch resource file of
// PNG resources made for one test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/files/file_location.h"
#include "framework/core/process/process.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "os/file_url.h"
#include "os/resource_files.h"
#include "png/png_test_files.h"

namespace Tarvo::testing {

class PictureProcess : public CProcess {
 public:
  std::int32_t GetBrightnessLevel() const override { return level; }
  bool GetResourceFolder(CFileLocation& out) const override {
    out = CFileLocation(os::FileURLFromPath(std::string(LUMENVALE_SOURCE_DIR) + "/resources", true));
    return true;
  }
  std::int32_t level = 0;
};

// One process for the whole test program, made before any picture is loaded: the icon store reads the folder of
// the process it first meets. It is made current again at each call, since a test's own process, once destroyed,
// leaves none current.
inline PictureProcess& Process() {
  static PictureProcess* process = new PictureProcess;
  SetProcess(process);
  return *process;
}

// Sets the brightness level for one test and puts level 0 back.
class BrightnessLevel {
 public:
  explicit BrightnessLevel(std::int32_t level) { Process().level = level; }
  ~BrightnessLevel() { Process().level = 0; }
};

// A resource file in a scratch folder, current while the object lives.
class ScratchResources {
 public:
  ScratchResources() {
    char pattern[] = "/tmp/lumenvale-pictures-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  ~ScratchResources() {
    if (file_ != os::kNoResFile) os::CloseResourceFile(file_);
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }

  void Add(const char* type, int id, const std::string& name, const Bytes& data) {
    const std::string file = "r" + std::to_string(count_++) + ".bin";
    std::ofstream(folder_ + "/" + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    manifest_ += std::string(type) + "\t" + std::to_string(id) + "\t" + name + "\t" + file + "\n";
  }
  // Writes the manifest and opens the file; call after the last Add.
  void Open() {
    std::ofstream(folder_ + "/" + os::kManifestName) << manifest_;
    file_ = os::OpenResourceFile(folder_);
    ASSERT_NE(file_, os::kNoResFile);
  }

 private:
  std::string folder_;
  std::string manifest_;
  int count_ = 0;
  os::ResFileRef file_ = os::kNoResFile;
};

// A width x height PNG of one colour: gray and alpha (2 planes), or RGB (3 planes).
inline Bytes SolidPng(std::uint32_t width, std::uint32_t height, std::uint8_t gray, std::uint8_t alpha,
                      bool rgb = false) {
  Bytes rows;
  for (std::uint32_t y = 0; y < height; ++y) {
    rows.push_back(0);
    for (std::uint32_t x = 0; x < width; ++x) {
      rows.push_back(gray);
      rows.push_back(rgb ? gray : alpha);
      if (rgb) rows.push_back(gray);
    }
  }
  return MakePng(HeaderData(width, height, 8, rgb ? 2 : 4), rows);
}

inline std::uint8_t SampleAt(const CMemoryPixmap* pixmap, int plane, int x, int y) {
  return pixmap->GetBaseAddress()[static_cast<std::int64_t>(plane) * pixmap->GetRowBytes() * pixmap->GetHeight() +
                                  static_cast<std::int64_t>(y) * pixmap->GetRowBytes() + x];
}

}  // namespace Tarvo::testing
