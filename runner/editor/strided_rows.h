#pragma once
// Rows of samples between a run of adjacent samples (a row of one of the document's planes) and cells a fixed step
// apart (the interleaved buffers that plug-ins read and write). Samples move as unsigned words of their size, so
// floats keep their bits. Cells are visited in ascending order, since a plug-in's steps may make them overlap.

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace standin::strided {

template <class Word>
Word Load(const uint8_t* at) {
  Word value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class Word>
void Store(uint8_t* at, Word value) {
  std::memcpy(at, &value, sizeof value);
}

// move(cell, sample) for count cells; the steps of one to four samples (grey to RGBA and CMYK) are fixed at compile
// time, so that the compiler unrolls and vectorises them.
template <class Word, class Cell, class Sample, class Move>
void EachCell(Cell* cells, int64_t step, Sample* samples, int32_t count, Move move) {
  constexpr auto kSize = int64_t(sizeof(Word));
  auto walk = [&](auto fixed) {
    constexpr int64_t kFixed = decltype(fixed)::value;
    const int64_t by = kFixed == 0 ? step : kFixed;
    for (int32_t x = 0; x < count; ++x) move(cells + x * by, samples + x * kSize);
  };
  if (step == kSize) return walk(std::integral_constant<int64_t, kSize>{});
  if (step == 2 * kSize) return walk(std::integral_constant<int64_t, 2 * kSize>{});
  if (step == 3 * kSize) return walk(std::integral_constant<int64_t, 3 * kSize>{});
  if (step == 4 * kSize) return walk(std::integral_constant<int64_t, 4 * kSize>{});
  walk(std::integral_constant<int64_t, 0>{});
}

// Cells into adjacent samples.
template <class Word>
void Gather(const uint8_t* cells, int64_t step, uint8_t* samples, int32_t count) {
  if (step == int64_t(sizeof(Word))) {
    std::memcpy(samples, cells, size_t(count) * sizeof(Word));
    return;
  }
  EachCell<Word>(cells, step, samples, count,
                 [](const uint8_t* cell, uint8_t* sample) { Store(sample, Load<Word>(cell)); });
}

// Adjacent samples into cells.
template <class Word>
void Scatter(const uint8_t* samples, uint8_t* cells, int64_t step, int32_t count) {
  if (step == int64_t(sizeof(Word))) {
    std::memcpy(cells, samples, size_t(count) * sizeof(Word));
    return;
  }
  EachCell<Word>(cells, step, samples, count,
                 [](uint8_t* cell, const uint8_t* sample) { Store(cell, Load<Word>(sample)); });
}

// Calls f with a word of the sample's size: one byte, 16 bits or 32 bits.
template <class F>
void WithWord(int sampleBytes, F f) {
  switch (sampleBytes) {
    case 2:
      return f(uint16_t{});
    case 4:
      return f(uint32_t{});
    default:
      return f(uint8_t{});
  }
}

}  // namespace standin::strided
