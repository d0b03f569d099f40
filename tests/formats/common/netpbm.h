#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Independent checks: images as plain RGB triples, the Netpbm formats read and written, and the Debian image
// tools run on scratch files.
namespace Project::testing {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width x height x 3, top row first

  bool operator==(const RgbImage&) const = default;
};

// Reads P4, P5 or P6 (maxval 255 or less, widened to 8 bits) as RGB.
inline bool ParseNetpbm(const std::vector<std::uint8_t>& bytes, RgbImage& image) {
  std::size_t at = 0;
  auto skip = [&] {
    while (at < bytes.size() && (std::isspace(bytes[at]) || bytes[at] == '#')) {
      if (bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
      } else {
        ++at;
      }
    }
  };
  auto number = [&] {
    skip();
    int value = 0;
    while (at < bytes.size() && std::isdigit(bytes[at])) value = value * 10 + (bytes[at++] - '0');
    return value;
  };
  if (bytes.size() < 3 || bytes[0] != 'P') return false;
  const char kind = static_cast<char>(bytes[1]);
  at = 2;
  image.width = number();
  image.height = number();
  const int maxval = kind == '4' ? 1 : number();
  ++at;
  image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* out = image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
      if (kind == '4') {
        const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 7) / 8;
        const std::size_t byte = at + y * rowBytes + x / 8;
        if (byte >= bytes.size()) return false;
        const bool black = (bytes[byte] >> (7 - x % 8)) & 1;
        out[0] = out[1] = out[2] = black ? 0 : 255;
        continue;
      }
      const int channels = kind == '5' ? 1 : 3;
      const std::size_t from = at + (static_cast<std::size_t>(y) * image.width + x) * channels;
      if (from + channels > bytes.size()) return false;
      for (int c = 0; c < 3; ++c) {
        out[c] = static_cast<std::uint8_t>((bytes[from + (channels == 1 ? 0 : c)] * 255 + maxval / 2) / maxval);
      }
    }
  }
  return kind == '4' || kind == '5' || kind == '6';
}

inline std::vector<std::uint8_t> EncodePpm(const RgbImage& image) {
  const std::string head = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  bytes.insert(bytes.end(), image.rgb.begin(), image.rgb.end());
  return bytes;
}

// Runs a shell command and answers what it wrote to standard output; ok tells whether it exited with 0.
inline std::vector<std::uint8_t> RunTool(const std::string& command, bool& ok) {
  std::vector<std::uint8_t> out;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) {
    ok = false;
    return out;
  }
  std::uint8_t buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.insert(out.end(), buffer, buffer + got);
  ok = ::pclose(pipe) == 0;
  return out;
}

}  // namespace Project::testing
