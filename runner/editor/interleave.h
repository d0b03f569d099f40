#pragma once
// Rows of two to four planes to and from one interleaved row, where each cell holds one sample of every plane in
// turn: the copies of format transfers, deliveries and commits. The loops are plain; they are compiled for the base
// instruction set and again for AVX2, and the processor's answer picks one. Both move the same bytes.

#include <cstdint>

namespace standin::interleave {

constexpr int kMostPlanes = 4;

// Whether a row of `planes` planes of samples `sampleBytes` wide takes these loops.
bool Handles(int planes, int sampleBytes);

// cells: count cells of planes x sampleBytes bytes; rows[p]: count adjacent samples of plane p.
void Split(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count);
void Join(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count);

// The two builds, for the tests that compare them; the AVX2 one only where the processor has it.
bool ProcessorHasAvx2() noexcept;
namespace base {
void Split(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count);
void Join(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count);
}  // namespace base
namespace avx2 {
void Split(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count);
void Join(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count);
}  // namespace avx2

}  // namespace standin::interleave
