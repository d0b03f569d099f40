/*
 * Sends each split or join of a row to the loops built for AVX2 where the processor has it, and to
 * the base build otherwise.
 */
#include "editor/interleave.h"

#include "editor/interleave_loops.h"

namespace standin::interleave {
namespace {

// The processor is asked on the first call only; the static keeps the answer for every later row.
bool UseAvx2() {
  static const bool kAvx2 = ProcessorHasAvx2();
  return kAvx2;
}

}  // namespace

bool ProcessorHasAvx2() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

// Split and Join do not check this themselves: they would work five planes as four and a width of
// 3 as single bytes, so a caller must ask first.
bool Handles(int planes, int sampleBytes) {
  return planes >= 2 && planes <= kMostPlanes && (sampleBytes == 1 || sampleBytes == 2 || sampleBytes == 4);
}

void Split(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count) {
  if (UseAvx2()) return avx2::Split(cells, planes, sampleBytes, rows, count);
  base::Split(cells, planes, sampleBytes, rows, count);
}

void Join(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count) {
  if (UseAvx2()) return avx2::Join(rows, planes, sampleBytes, cells, count);
  base::Join(rows, planes, sampleBytes, cells, count);
}

namespace base {

void Split(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count) {
  SplitAny(cells, planes, sampleBytes, rows, count);
}

void Join(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count) {
  JoinAny(rows, planes, sampleBytes, cells, count);
}

}  // namespace base
}  // namespace standin::interleave
