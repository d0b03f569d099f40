/*
 * Takes and returns the preview's memory. Allocate first frees what is held, then takes the colour
 * buffer, without which it fails, and then the mask planes, which may be missing. The host's suite
 * is looked up once, on the first Allocate, and released only after the buffers have gone back.
 */
#include "dialogs/preview/preview_buffers.h"

#include <new>

#include "host/plugin/buffer_suite_allocator.h"

namespace Project {

PreviewBuffers::~PreviewBuffers() {
  Free();
  if (suite_ && basic_->releaseSuite) basic_->releaseSuite(abi::kBufferSuiteName, abi::kBufferSuiteVersion);
}

bool PreviewBuffers::Allocate(const abi::FilterRecord& record, std::int64_t colourBytes, std::int64_t planeBytes) {
  Free();
  if (!suiteAsked_) {
    // Set before the request, so a host without the suite is not asked again.
    suiteAsked_ = true;
    basic_ = record.basicSuite;
    suite_ = static_cast<const abi::BufferSuite*>(Tarvo::AcquireBufferSuite(basic_));
  }
  colour = Take(colourBytes);
  if (!colour) return false;
  if (record.isFloating || record.inLayerPlanes == 0) return true;
  if (record.inTransparencyMask != 0 && transparencyKept) {
    transparency = Take(planeBytes);
    if (!transparency) transparencyKept = false;
  }
  if (layerMasksKept) FillPlanes(layerMasks, record.inLayerMasks, planeBytes, layerMasksKept);
  if (invertedMasksKept) FillPlanes(invertedMasks, record.inInvertedLayerMasks, planeBytes, invertedMasksKept);
  return true;
}

void PreviewBuffers::FillPlanes(std::vector<std::uint8_t*>& planes, std::int16_t count, std::int64_t bytes,
                                bool& kept) {
  for (std::int16_t i = 0; i < count; ++i) {
    std::uint8_t* plane = Take(bytes);
    if (!plane) {
      // Planes taken before this one stay in the list; the cleared flag makes later Allocate calls
      // skip this kind of mask.
      kept = false;
      return;
    }
    planes.push_back(plane);
  }
}

void PreviewBuffers::Free() {
  Give(colour);
  Give(transparency);
  for (auto* plane : layerMasks) Give(plane);
  for (auto* plane : invertedMasks) Give(plane);
  layerMasks.clear();
  invertedMasks.clear();
}

std::uint8_t* PreviewBuffers::Take(std::int64_t bytes) {
  // A negative size would become a huge one in the unsigned conversion below.
  if (bytes <= 0) return nullptr;
  const auto size = static_cast<std::uint64_t>(bytes);
  if (suite_ && suite_->allocate) return static_cast<std::uint8_t*>(suite_->allocate(size, size));
  return new (std::nothrow) std::uint8_t[size];
}

void PreviewBuffers::Give(std::uint8_t*& buffer) {
  if (!buffer) return;
  if (suite_ && suite_->dispose) {
    void* pointer = buffer;
    suite_->dispose(&pointer);
  } else {
    delete[] buffer;
  }
  // Nulling the caller's pointer makes a second Give on it do nothing.
  buffer = nullptr;
}

}  // namespace Project
