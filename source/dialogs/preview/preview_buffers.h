// The preview's buffers: interleaved colour samples and one plane for the transparency and for each layer mask and
// inverted layer mask. They come from the host's buffer suite when it offers one, else from the heap, and go back
// the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "abi/suites.h"

namespace Project {

class PreviewBuffers {
 public:
  PreviewBuffers() = default;
  ~PreviewBuffers();
  PreviewBuffers(const PreviewBuffers&) = delete;
  PreviewBuffers& operator=(const PreviewBuffers&) = delete;

  // Allocates for the record's planes; false when the colour buffer cannot be had. A mask plane that cannot be had
  // is dropped and its flag cleared.
  bool Allocate(const abi::FilterRecord& record, std::int64_t colourBytes, std::int64_t planeBytes);
  void Free();

  std::uint8_t* colour = nullptr;
  std::uint8_t* transparency = nullptr;
  std::vector<std::uint8_t*> layerMasks;
  std::vector<std::uint8_t*> invertedMasks;
  bool transparencyKept = true;
  bool layerMasksKept = true;
  bool invertedMasksKept = true;

 private:
  std::uint8_t* Take(std::int64_t bytes);
  void Give(std::uint8_t*& buffer);
  void FillPlanes(std::vector<std::uint8_t*>& planes, std::int16_t count, std::int64_t bytes, bool& kept);

  const abi::BasicSuite* basic_ = nullptr;
  const abi::BufferSuite* suite_ = nullptr;
  bool suiteAsked_ = false;
};

}  // namespace Project
