// The Adler-32 checksum in AVX2. This file alone is compiled for AVX2, so it includes nothing that could leave an
// inline function behind for the rest of the module to pick up.
#include <immintrin.h>

#include "framework/core/cpu/cpuinfo.h"

namespace {

constexpr unsigned kModulus = 65521;
// The most bytes whose sums cannot overflow 32 bits before they are reduced.
constexpr unsigned long kChunk = 5552;
constexpr unsigned kBlock = 32;

unsigned long long HorizontalSum(__m256i lanes) {
  alignas(32) unsigned values[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(values), lanes);
  unsigned long long sum = 0;
  for (unsigned value : values) sum += value;
  return sum;
}

}  // namespace

unsigned long Adler32AVX2(unsigned long adler, const unsigned char* bytes, std::uint64_t length) {
  if (bytes == nullptr) return 1;
  unsigned long long a = adler & 0xFFFF;
  unsigned long long b = (adler >> 16) & 0xFFFF;

  const __m256i zero = _mm256_setzero_si256();
  const __m256i ones = _mm256_set1_epi16(1);
  // Position weights within a block: the first byte is counted in b 32 times, the last once.
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                           13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  while (length >= kBlock) {
    const unsigned long chunk = (length < kChunk ? length : kChunk) / kBlock * kBlock;
    const unsigned long blocks = chunk / kBlock;
    __m256i byteSums = zero;      // a's part: the sum of the bytes
    __m256i earlierSums = zero;   // the byte sums of the blocks before each block
    __m256i weightedSums = zero;  // b's part within each block
    for (unsigned long i = 0; i < blocks; ++i) {
      const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i * kBlock));
      earlierSums = _mm256_add_epi32(earlierSums, byteSums);
      byteSums = _mm256_add_epi32(byteSums, _mm256_sad_epu8(block, zero));
      weightedSums = _mm256_add_epi32(weightedSums, _mm256_madd_epi16(_mm256_maddubs_epi16(block, weights), ones));
    }
    b += blocks * kBlock * a + kBlock * HorizontalSum(earlierSums) + HorizontalSum(weightedSums);
    a += HorizontalSum(byteSums);
    a %= kModulus;
    b %= kModulus;
    bytes += chunk;
    length -= chunk;
  }
  for (; length != 0; --length) {
    a += *bytes++;
    b += a;
  }
  return static_cast<unsigned long>(((b % kModulus) << 16) | (a % kModulus));
}
