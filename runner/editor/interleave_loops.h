/*
 * Turns the sample width and plane count of a call into template arguments, so that the copying
 * loops run with constant sizes. SplitAny and JoinAny pick the word type, SplitWords and JoinWords
 * the plane count, and SplitPlanes and JoinPlanes move the samples. Samples are copied as bits and
 * never converted.
 */
#pragma once
// The loops of interleave.h, included by the file of each instruction set, which compiles them for itself. They
// have internal linkage, so that the two builds never stand in for each other.

#include <cstdint>
#include <cstring>

#include "editor/interleave.h"

namespace standin::interleave {
namespace {

template <class Word>
Word LoadWord(const uint8_t* at) {
  Word value;
  // A sample's address need not be aligned for Word, so it is copied instead of read through a
  // cast pointer.
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class Word>
void StoreWord(uint8_t* at, Word value) {
  std::memcpy(at, &value, sizeof value);
}

template <class Word, int kPlanes>
void SplitPlanes(const uint8_t* __restrict cells, uint8_t* const* rows, int32_t count) {
  constexpr auto kSize = int64_t(sizeof(Word));
  // Local copies of the row pointers: a write through uint8_t may alias anything, the caller's
  // pointer array included. __restrict also means that cells and rows must not overlap.
  uint8_t* __restrict row[kPlanes];
  for (int p = 0; p < kPlanes; ++p) row[p] = rows[p];
  // With three planes of 2-byte samples, plane 1 of cell 2 is read from byte (2 * 3 + 1) * 2 = 14
  // and written to byte 4 of its row.
  for (int32_t x = 0; x < count; ++x)
    for (int p = 0; p < kPlanes; ++p) StoreWord(row[p] + x * kSize, LoadWord<Word>(cells + (x * kPlanes + p) * kSize));
}

template <class Word, int kPlanes>
void JoinPlanes(const uint8_t* const* rows, uint8_t* __restrict cells, int32_t count) {
  constexpr auto kSize = int64_t(sizeof(Word));
  const uint8_t* __restrict row[kPlanes];
  for (int p = 0; p < kPlanes; ++p) row[p] = rows[p];
  for (int32_t x = 0; x < count; ++x)
    for (int p = 0; p < kPlanes; ++p) StoreWord(cells + (x * kPlanes + p) * kSize, LoadWord<Word>(row[p] + x * kSize));
}

template <class Word>
void SplitWords(const uint8_t* cells, int planes, uint8_t* const* rows, int32_t count) {
  switch (planes) {
    case 2:
      return SplitPlanes<Word, 2>(cells, rows, count);
    case 3:
      return SplitPlanes<Word, 3>(cells, rows, count);
    // Every count but 2 and 3 lands here, and the loop then reads four row pointers.
    default:
      return SplitPlanes<Word, kMostPlanes>(cells, rows, count);
  }
}

template <class Word>
void JoinWords(const uint8_t* const* rows, int planes, uint8_t* cells, int32_t count) {
  switch (planes) {
    case 2:
      return JoinPlanes<Word, 2>(rows, cells, count);
    case 3:
      return JoinPlanes<Word, 3>(rows, cells, count);
    default:
      return JoinPlanes<Word, kMostPlanes>(rows, cells, count);
  }
}

void SplitAny(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count) {
  switch (sampleBytes) {
    case 2:
      return SplitWords<uint16_t>(cells, planes, rows, count);
    // Four-byte samples travel as integers, so a float's bits pass unchanged.
    case 4:
      return SplitWords<uint32_t>(cells, planes, rows, count);
    default:
      return SplitWords<uint8_t>(cells, planes, rows, count);
  }
}

void JoinAny(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count) {
  switch (sampleBytes) {
    case 2:
      return JoinWords<uint16_t>(rows, planes, cells, count);
    case 4:
      return JoinWords<uint32_t>(rows, planes, cells, count);
    default:
      return JoinWords<uint8_t>(rows, planes, cells, count);
  }
}

}  // namespace
}  // namespace standin::interleave
