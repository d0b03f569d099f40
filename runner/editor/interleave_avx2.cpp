// The loops of interleave.h compiled for AVX2; called only where the processor has it. Only the loops are compiled
// so: the headers that they use come first, built as everywhere else.

#include <cstdint>
#include <cstring>

#include "editor/avx2_region.h"
#include "editor/interleave.h"

STANDIN_AVX2_BEGIN

#include "editor/interleave_loops.h"

namespace standin::interleave::avx2 {

void Split(const uint8_t* cells, int planes, int sampleBytes, uint8_t* const* rows, int32_t count) {
  SplitAny(cells, planes, sampleBytes, rows, count);
}

void Join(const uint8_t* const* rows, int planes, int sampleBytes, uint8_t* cells, int32_t count) {
  JoinAny(rows, planes, sampleBytes, cells, count);
}

}  // namespace standin::interleave::avx2

STANDIN_AVX2_END
