#pragma once
// Large copies of the editor's own (deliveries, commits, document copies) are split into bands of rows over a few
// threads. Each band writes rows of its own, so the bytes never depend on the split; small copies stay on the
// calling thread, where a thread would cost more than it saves.

#include <cstdint>
#include <functional>

namespace standin {

// The processors the process may run on (its affinity mask), at least 1: what the editor's threads number.
int UsableProcessors();

// How many bands ForEachRowBand cuts rows of rowBytes into.
int RowBandCount(int32_t rows, int64_t rowBytes);

// Calls work(first, end) for bands that cover rows 0..rows-1, each row rowBytes long.
void ForEachRowBand(int32_t rows, int64_t rowBytes, const std::function<void(int32_t first, int32_t end)>& work);

}  // namespace standin
