#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/common/fake_host.h"
#include "formats/common/netpbm.h"
#include "formats/common/temp_file.h"

// Test documents of each image mode with a pattern that has flat stretches, noise and blank rows, and their
// colours as RGB for comparisons.
namespace Project::testing {

enum class Mode : std::int16_t { Bitmap = 0, Grey = 1, Indexed = 2, Rgb = 3 };

inline std::uint8_t Pattern(int plane, int y, int x) {
  if (y % 4 == 2) return 0;                                           // a blank row
  if (x % 16 < 5) return static_cast<std::uint8_t>(40 * plane + 17);  // flat stretches
  return static_cast<std::uint8_t>((x * 37 + y * 91 + plane * 53) ^ (x >> 3));
}

inline Document MakeDocument(Mode mode, int width, int height, int planes = 3, int colours = 256) {
  Document document;
  document.mode = static_cast<std::int16_t>(mode);
  document.rows = height;
  document.columns = width;
  const int count = mode == Mode::Rgb ? planes : 1;
  document.planes.assign(count, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height));
  for (int p = 0; p < count; ++p) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        std::uint8_t v = Pattern(p, y, x);
        if (mode == Mode::Bitmap) v = (v >> 5) & 1;
        if (mode == Mode::Indexed) v = static_cast<std::uint8_t>(v % colours);
        document.At(p, y, x) = v;
      }
    }
  }
  for (int i = 1; i < colours; ++i) {  // entry 0 stays black, like the entries beyond the colours
    document.red[i] = static_cast<std::uint8_t>(i * 7);
    document.green[i] = static_cast<std::uint8_t>(255 - i);
    document.blue[i] = static_cast<std::uint8_t>(i * 3 + 1);
  }
  return document;
}

inline RgbImage ToRgb(const Document& document) {
  RgbImage image{document.columns, document.rows, {}};
  image.rgb.resize(static_cast<std::size_t>(document.columns) * document.rows * 3);
  for (std::size_t i = 0; i < static_cast<std::size_t>(document.columns) * document.rows; ++i) {
    std::uint8_t* out = image.rgb.data() + 3 * i;
    const std::uint8_t v = document.planes[0][i];
    switch (static_cast<Mode>(document.mode)) {
      case Mode::Bitmap:
        out[0] = out[1] = out[2] = v ? 0 : 255;
        break;
      case Mode::Grey:
        out[0] = out[1] = out[2] = v;
        break;
      case Mode::Indexed:
        out[0] = document.red[v];
        out[1] = document.green[v];
        out[2] = document.blue[v];
        break;
      default:
        for (int c = 0; c < 3; ++c) out[c] = document.planes[c][i];
    }
  }
  return image;
}

inline std::vector<std::uint8_t> SaveWith(FormatMain main, Document document, const std::vector<ScriptKey>* keys,
                                          std::int16_t& result) {
  TempFile file;
  FakeHost host(main);
  result = host.Write(file.descriptor(), document, keys);
  return file.Contents();
}

inline Document OpenWith(FormatMain main, const std::vector<std::uint8_t>& bytes, std::int16_t& result) {
  TempFile file(bytes);
  FakeHost host(main);
  Document document;
  result = host.Read(file.descriptor(), document);
  return document;
}

// Decodes a file with a Debian tool (the command reads the file named by $F and writes Netpbm).
inline bool DecodeWithTool(const std::string& command, const std::vector<std::uint8_t>& bytes, RgbImage& image) {
  TempFile file(bytes);
  bool ok = false;
  const auto out = RunTool("F=" + file.path() + "; " + command, ok);
  return ok && ParseNetpbm(out, image);
}

// Encodes a PPM with a Debian tool (the command reads $F) and answers the file it wrote to standard output.
inline std::vector<std::uint8_t> EncodeWithTool(const std::string& command, const RgbImage& image) {
  TempFile file(EncodePpm(image));
  bool ok = false;
  auto out = RunTool("F=" + file.path() + "; " + command, ok);
  if (!ok) out.clear();
  return out;
}

}  // namespace Project::testing
