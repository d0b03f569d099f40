// The compression library's Adler-32 entry, replaced by one that takes the AVX2 routine for inputs of 64 bytes or
// more when the processor and the operating system support it. The library's own routine stays reachable under its
// other name.
#include <zlib.h>

#include <atomic>

#include "framework/core/cpu/cpuinfo.h"

namespace {

using Adler32Routine = uLong (*)(uLong adler, const Bytef* bytes, uInt length);

constexpr uInt kVectorThreshold = 64;

uLong Scalar(uLong adler, const Bytef* bytes, uInt length) { return adler32_z(adler, bytes, length); }

uLong Dispatch(uLong adler, const Bytef* bytes, uInt length) {
  if (length < kVectorThreshold) return adler32_z(adler, bytes, length);
  return Adler32AVX2(adler, bytes, length);
}

uLong Resolve(uLong adler, const Bytef* bytes, uInt length);

// Written once by the first call; concurrent first calls store the same choice.
std::atomic<Adler32Routine> chosenRoutine{&Resolve};

uLong Resolve(uLong adler, const Bytef* bytes, uInt length) {
  const Adler32Routine routine = Adler32AVX2_IsEnabled() ? &Dispatch : &Scalar;
  chosenRoutine.store(routine, std::memory_order_release);
  return routine(adler, bytes, length);
}

}  // namespace

extern "C" QUORIX_EXPORT uLong adler32(uLong adler, const Bytef* bytes, uInt length) {
  return chosenRoutine.load(std::memory_order_acquire)(adler, bytes, length);
}
