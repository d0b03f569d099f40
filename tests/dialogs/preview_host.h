// A small host for the preview cycle: one image of interleaved 8-bit samples, a selection, and an advance state
// that delivers the record's rectangles at its rates (every rate-th pixel, edges repeated) from the untouched image
// into buffers of its own. It keeps what the display procedure was given and can answer an advance with a code.
//
// The stand-in editor runs whole filters; the cycle's geometry, rates and failure answers are easier to see here,
// where each request is counted and each answer can be chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "abi/display_pixels.h"
#include "abi/filter_record.h"

struct _cairo;

namespace Project::testing {

class PreviewHost {
 public:
  PreviewHost(std::int32_t width, std::int32_t height, std::int16_t planes,
              const std::function<std::uint8_t(std::int32_t x, std::int32_t y, std::int32_t plane)>& sample);
  ~PreviewHost();
  PreviewHost(const PreviewHost&) = delete;
  PreviewHost& operator=(const PreviewHost&) = delete;

  void SetFilterRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void SetSelection(std::uint8_t coverage);

  std::uint8_t Sample(std::int32_t x, std::int32_t y, std::int32_t plane) const {
    return image_[(static_cast<std::size_t>(y) * width_ + x) * planes_ + plane];
  }

  // The advance that the record starts with, for a test that took it away.
  static decltype(abi::FilterRecord::advanceState) Advancer() { return &AdvanceCallback; }

  abi::FilterRecord record{};
  std::optional<abi::HostResult> nextAnswer;  // the answer of the next advance, once
  bool answerKeepsBuffers = false;            // that answer leaves the record's buffers as they were, as a host may
  int advances = 0;
  std::vector<abi::Fixed> ratesAsked;
  std::vector<abi::Rect16> inRectsAsked;

  // The last map the display procedure got, its tiles, and a copy of its pixels (map bounds, interleaved).
  abi::PixelMap shownMap{};
  std::vector<abi::PixelMask> shownMasks;  // copies of its mask chain; the map's own pointers are the caller's
  int tilesShown = 0;
  std::vector<std::uint8_t> shownPixels;
  // The display procedure also draws the pixels, as red, green and blue, into the drawing context it is handed (a
  // cairo_t), as the editor's does.
  bool paints = false;

 private:
  static abi::HostResult AdvanceCallback();
  static abi::HostResult DisplayCallback(const abi::PixelMap* map, const abi::Rect32* source, abi::Point32 destination,
                                         void* context);
  static void Paint(const abi::PixelMap& map, const abi::Rect32& source, abi::Point32 destination, _cairo* context);
  abi::HostResult Advance();
  void Deliver(const abi::Rect16& rect, std::int16_t low, std::int16_t high, abi::Fixed rate,
               std::vector<std::uint8_t>& into, void*& data, std::int32_t& rowBytes) const;

  std::int32_t width_;
  std::int32_t height_;
  std::int16_t planes_;
  std::vector<std::uint8_t> image_;
  std::vector<std::uint8_t> selection_;
  std::vector<std::uint8_t> input_, output_, mask_;
};

}  // namespace Project::testing
