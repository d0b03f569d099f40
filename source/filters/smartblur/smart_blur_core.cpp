#include "filters/smartblur/smart_blur_core.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "filters/common/engine_result.h"
#include "filters/common/processor_count.h"
#include "filters/common/worker_set.h"
#include "filters/smartblur/smart_blur_sweep.h"
#include "host/engine_services/filter_rect.h"

namespace Project {

namespace {

constexpr std::int32_t kTableReach = 8192;  // the influence table's entries end before it
constexpr std::int64_t kBudgetReserve = 65536;
constexpr std::int32_t kMaxStripRows = 256;
constexpr std::int32_t kMinStripRows = 2;
constexpr std::int32_t kMinSweptRows = 3;
constexpr std::uint8_t kEdge = 255;

struct Working {
  std::int32_t capacity;  // buffered rows
  std::int32_t columns;
  std::vector<std::int16_t> values;
  std::vector<std::uint8_t> active;
  std::vector<std::uint8_t> source;  // the plane's samples, later the edge mask
  SmartBlurDiffusion diffusion;

  std::int16_t* Values(std::int32_t row) { return values.data() + static_cast<std::size_t>(row) * columns; }
  const std::int16_t* Values(std::int32_t row) const { return values.data() + static_cast<std::size_t>(row) * columns; }
  std::uint8_t* Active(std::int32_t row) { return active.data() + static_cast<std::size_t>(row) * columns; }
  std::uint8_t* Source(std::int32_t row) { return source.data() + static_cast<std::size_t>(row) * columns; }
};

// Where the rows of the rectangle lie in the host's buffers.
struct Buffers {
  const std::uint8_t* input;
  std::int32_t inputRowBytes;
  std::int32_t inputStep;
  std::int32_t inputFirst;  // the rectangle row at the start of the input buffer
  std::uint8_t* output;
  std::int32_t outputRowBytes;
  std::int32_t outputStep;
  std::int32_t outputFirst;
  // A row that the strip writes to memory of its own, which the next strip overwrites in the output.
  std::int32_t ownRow = -1;
  std::uint8_t* ownRowData = nullptr;

  const std::uint8_t* In(std::int32_t row) const {
    return input + static_cast<std::int64_t>(row - inputFirst) * inputRowBytes;
  }
  std::uint8_t* Out(std::int32_t row) const {
    if (row == ownRow) return ownRowData;
    return output + static_cast<std::int64_t>(row - outputFirst) * outputRowBytes;
  }
};

Buffers BuffersOf(const abi::FilterRecord& record, std::int32_t planes, std::int32_t inputFirst,
                  std::int32_t outputFirst) {
  return Buffers{static_cast<const std::uint8_t*>(record.inData),
                 record.inRowBytes,
                 record.inColumnBytes > 0 ? record.inColumnBytes : planes,
                 inputFirst,
                 static_cast<std::uint8_t*>(record.outData),
                 record.outRowBytes,
                 record.outColumnBytes > 0 ? record.outColumnBytes : planes,
                 outputFirst};
}

// The edges of the strip's output rows, over all planes; the last row and column get none.
void MarkEdges(Working& work, const Buffers& buffers, std::int32_t first, std::int32_t end, std::int32_t planes,
               std::int32_t columns, const SmartBlurConstants& constants, SmartBlurMode mode) {
  for (std::int32_t r = first; r < end; ++r) std::fill_n(work.Source(r - first), columns, std::uint8_t{0});
  for (std::int32_t r = first; r + 1 < end; ++r) {
    const std::uint8_t* row = buffers.Out(r);
    const std::uint8_t* below = buffers.Out(r + 1);
    std::uint8_t* mask = work.Source(r - first);
    for (std::int32_t x = 0; x + 1 < columns; ++x) {
      std::int32_t vertical = 0, horizontal = 0;
      for (std::int32_t p = 0; p < planes; ++p) {
        const std::int32_t here = row[x * buffers.outputStep + p];
        const std::int32_t dv = here - below[x * buffers.outputStep + p];
        const std::int32_t dh = here - row[(x + 1) * buffers.outputStep + p];
        vertical += dv * dv;
        horizontal += dh * dh;
      }
      mask[x] = vertical > constants.edgeLimit || horizontal > constants.edgeLimit;
    }
  }
  for (std::int32_t r = first; r < end; ++r) {
    std::uint8_t* row = buffers.Out(r);
    const std::uint8_t* mask = work.Source(r - first);
    for (std::int32_t x = 0; x < columns; ++x) {
      for (std::int32_t p = 0; p < planes; ++p) {
        std::uint8_t& sample = row[x * buffers.outputStep + p];
        if (mode == SmartBlurMode::EdgeOnly) sample = 0;
        if (mask[x]) sample = kEdge;
      }
    }
  }
}

// The strips of a run: their height, the step from one to the next (they share a row), how many, the rows of
// margin read above and below, and the buffered rows that the working memory holds.
struct StripPlan {
  std::int32_t rows;
  std::int32_t step;
  std::int32_t count;
  std::int32_t margin;
  std::int32_t capacity;
};

// None when the budget leaves no strip of two rows.
std::optional<StripPlan> PlanStrips(const SmartBlurRun& run) {
  const float radius = run.params.radius;
  const std::int32_t width = run.columns;
  const float room = static_cast<float>(run.budget - kBudgetReserve) - (1.0f + radius) * static_cast<float>(8 * width);
  std::int32_t stripRows = static_cast<std::int32_t>(room / static_cast<float>((2 * run.planes + 4) * width));
  if (!run.preview) {
    if (stripRows < 0) return std::nullopt;
    stripRows = std::min(stripRows, kMaxStripRows);
  } else {
    // A preview is one strip; rows planned beyond it would only take the room that the AVX2 form's cells need.
    stripRows = std::min(stripRows, run.rows + 1);
  }
  if (stripRows < kMinStripRows) return std::nullopt;
  const std::int32_t step = stripRows - 1;
  return StripPlan{stripRows, step, (run.rows + stripRows - 2) / step, static_cast<std::int32_t>(std::ceil(radius)),
                   std::min(run.rows, static_cast<std::int32_t>(static_cast<float>(stripRows) + 2.0f + 2.0f * radius))};
}

// The bytes of the budget that the strips leave over: the reserve for the influence table, the margin rows' working
// values and each strip row's working values and host rows, as the strip height was sized from them.
std::int64_t BudgetLeftOver(const SmartBlurRun& run, const StripPlan& plan) {
  const double used = static_cast<double>(kBudgetReserve) +
                      (1.0 + static_cast<double>(run.params.radius)) * 8.0 * static_cast<double>(run.columns) +
                      static_cast<double>(plan.rows) * static_cast<double>((2 * run.planes + 4) * run.columns);
  return static_cast<std::int64_t>(static_cast<double>(run.budget) - used);
}

bool MakeWorking(Working& work, std::int32_t capacity, std::int32_t width, std::int64_t leftOver) {
  try {
    // The AVX2 form's cells come on top of the working rows, so it runs only where the budget has room for them.
    work.diffusion.vectorFits =
        leftOver >= 0 && SmartBlurVectorBytes(capacity, width) <= static_cast<std::uint64_t>(leftOver);
    const auto cells = static_cast<std::size_t>(capacity) * static_cast<std::size_t>(width);
    work.capacity = capacity;
    work.columns = width;
    work.values.assign(cells, 0);
    work.active.assign(cells, 0);
    work.source.assign(cells, 0);
    SmartBlurReserve(work.diffusion, capacity, width);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Strip k's output rows [outFirst, outEnd) and input rows [inFirst, inEnd), of which `count` are buffered.
struct StripRows {
  std::int32_t outFirst;
  std::int32_t outEnd;
  std::int32_t inFirst;
  std::int32_t inEnd;
  std::int32_t count;
};

StripRows StripAt(const StripPlan& plan, std::int32_t k, std::int32_t height) {
  StripRows strip{};
  strip.outFirst = k * plan.step;
  strip.outEnd = std::min(height, strip.outFirst + plan.rows);
  strip.inFirst = std::max(0, strip.outFirst - plan.margin);
  strip.inEnd = std::min(height, strip.outEnd + plan.margin);
  strip.count = std::min(strip.inEnd - strip.inFirst, plan.capacity);
  return strip;
}

// The plane's samples of the buffered rows, as they are and as values.
void LoadPlane(Working& work, const Buffers& buffers, const StripRows& strip, std::int32_t plane) {
  for (std::int32_t r = 0; r < strip.count; ++r) {
    const std::uint8_t* row = buffers.In(strip.inFirst + r);
    std::uint8_t* source = work.Source(r);
    std::int16_t* values = work.Values(r);
    for (std::int32_t x = 0; x < work.columns; ++x) {
      source[x] = row[x * buffers.inputStep + plane];
      values[x] = static_cast<std::int16_t>(source[x] * kSmartBlurValueScale);
    }
  }
}

// The scales of the plane, after which the outer rows copy their neighbours; false when the user stopped the run.
// A strip of too few rows to sweep keeps its samples as they are.
bool DiffusePlane(Working& work, const StripRows& strip, const SmartBlurRun& run, const SmartBlurConstants& constants,
                  abi::AbortProc abort) {
  if (strip.count < kMinSweptRows) return true;
  const SmartBlurRows rows{strip.count, work.columns, work.values.data(), work.active.data(), work.source.data()};
  const bool finished = SmartBlurDiffuse(rows, run.params.radius, constants, run.params.quality, abort, work.diffusion);
  const auto rowBytes = sizeof(std::int16_t) * static_cast<std::size_t>(work.columns);
  std::memcpy(work.Values(0), work.Values(1), rowBytes);
  std::memcpy(work.Values(strip.count - 1), work.Values(strip.count - 2), rowBytes);
  return finished;
}

// The plane of every output row: the value rounded to a sample.
void StorePlane(const Working& work, const Buffers& buffers, const StripRows& strip, std::int32_t plane) {
  for (std::int32_t r = strip.outFirst; r < strip.outEnd; ++r) {
    const std::int16_t* values = work.Values(r - strip.inFirst);
    std::uint8_t* row = buffers.Out(r);
    for (std::int32_t x = 0; x < work.columns; ++x) {
      const std::int32_t v = values[x] + kSmartBlurValueScale / 2;
      row[x * buffers.outputStep + plane] =
          v < 0 ? 0 : static_cast<std::uint8_t>(std::min(v >> kSmartBlurValueShift, 255));
    }
  }
}

// Set while a band of strips runs on the workers: the stop that the calling thread's abort test gave.
thread_local const std::atomic<bool>* tBandStopped = nullptr;

abi::Boolean BandStopped() { return tBandStopped != nullptr && tBandStopped->load(std::memory_order_relaxed); }

// Strips [first, end) whose rows the host delivered in one request, each plane of each a share for the workers, and
// then each strip's edges. A share reads only the input and writes only its plane of its strip's output rows, so
// each comes out as it does when one thread runs the strips in turn. The row that two neighbours share is the later
// one's, as it is then, so the earlier keeps its version of that row (which its edges read) to itself.
struct Band {
  const SmartBlurRun* run;
  const StripPlan* plan;
  const SmartBlurConstants* constants;
  SmartBlurMode mode;
  Buffers buffers;
  std::int32_t first;
  std::int32_t end;
  std::vector<std::unique_ptr<Working>>* working;
  std::vector<std::vector<std::uint8_t>>* lastRows;  // one for each strip of the band but the last
  bool edges;                                        // the second pass: the edges of each strip
  std::atomic<std::int32_t> next{0};
  std::atomic<bool> stopped{false};

  Buffers BuffersOf(std::int32_t k, const StripRows& strip) const {
    Buffers own = buffers;
    if (k + 1 < end) {
      own.ownRow = strip.outEnd - 1;
      own.ownRowData = (*lastRows)[static_cast<std::size_t>(k - first)].data();
    }
    return own;
  }
};

void RunBandOnWorker(void* context, std::int32_t index, std::int32_t /*count*/) {
  Band& band = *static_cast<Band*>(context);
  if (index >= static_cast<std::int32_t>(band.working->size())) return;
  Working& work = *(*band.working)[static_cast<std::size_t>(index)];
  const SmartBlurRun& run = *band.run;
  // The calling thread asks the host; the others only hear what it answered.
  abi::AbortProc abort = index == 0 ? run.engine->record->abortProc : &BandStopped;
  tBandStopped = &band.stopped;
  const std::int32_t shares = (band.end - band.first) * (band.edges ? 1 : run.planes);
  for (;;) {
    const std::int32_t share = band.next.fetch_add(1);
    if (share >= shares || band.stopped.load(std::memory_order_relaxed)) break;
    const std::int32_t k = band.first + (band.edges ? share : share / run.planes);
    const StripRows strip = StripAt(*band.plan, k, run.rows);
    const Buffers buffers = band.BuffersOf(k, strip);
    if (band.edges) {
      MarkEdges(work, buffers, strip.outFirst, strip.outEnd, run.planes, run.columns, *band.constants, band.mode);
      continue;
    }
    const std::int32_t p = share % run.planes;
    LoadPlane(work, buffers, strip, p);
    if (!DiffusePlane(work, strip, run, *band.constants, abort)) {
      band.stopped = true;
      break;
    }
    StorePlane(work, buffers, strip, p);
  }
  tBandStopped = nullptr;
}

}  // namespace

struct SmartBlurPreviewMemory {
  SmartBlurPreviewMemory() = default;
  SmartBlurPreviewMemory(const SmartBlurPreviewMemory&) = delete;
  SmartBlurPreviewMemory& operator=(const SmartBlurPreviewMemory&) = delete;
  ~SmartBlurPreviewMemory() { DestroyWorkerSet(workers); }

  WorkerSet* workers = nullptr;
  std::int32_t threads = 0;
};

void SmartBlurPreviewMemoryFree::operator()(SmartBlurPreviewMemory* memory) const { delete memory; }

SmartBlurConstants SmartBlurConstantsOf(float radius, float threshold, std::int32_t planes) {
  SmartBlurConstants c{};
  const double a = radius;
  c.fidelityScale = threshold * threshold * radius * 0.5f;
  c.smallestScale = static_cast<float>(1.0 / (4.0 * a * a));
  const auto first =
      static_cast<float>(2.0 / (std::sqrt(std::sqrt(2.0 * a) + 2.0) / (a / 1.4142135623730951 + 1.0) + 1.0));
  c.relaxation = static_cast<float>(static_cast<double>(first) / (4.0 * a * a + 1.0));
  c.slope = radius * radius * c.relaxation * static_cast<float>(kSmartBlurPushScale);
  c.fidelity = static_cast<std::int32_t>(c.relaxation * static_cast<float>(kSmartBlurPushScale));
  c.activityLimit = (static_cast<std::int32_t>(2097152.0f * threshold) + 50) / 100;
  // The edge limit is the integer part of the value plus a half, as the text has it.
  const double edge = static_cast<double>(static_cast<float>(planes) * threshold * threshold / (2.0f * radius));
  c.edgeLimit = static_cast<std::int32_t>(edge + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  return c;
}

SmartBlurReach SmartBlurReachAt(float radius, const SmartBlurConstants& constants, float scale) {
  const float a = 0.5f / scale;
  const auto b = static_cast<float>(std::sqrt((2.0 / a + 1.0 / (static_cast<double>(radius) * radius)) *
                                              static_cast<double>(constants.fidelityScale)));
  const float linear = constants.fidelityScale / (radius * radius * b) * static_cast<float>(kSmartBlurValueScale);
  return SmartBlurReach{std::min(kTableReach, static_cast<std::int32_t>(linear)),
                        std::min(kTableReach, static_cast<std::int32_t>(b * static_cast<float>(kSmartBlurValueScale)))};
}

std::int16_t SmartBlurCore(const SmartBlurRun& run) {
  abi::FilterRecord& record = *run.engine->record;
  const std::optional<StripPlan> plan = PlanStrips(run);
  if (!plan) return kResultOutOfMemory;
  const std::int64_t leftOver = BudgetLeftOver(run, *plan);
  // A preview keeps its threads for the next run, which comes at every change in the dialog. Its working rows go
  // with each run: at a low zoom they are most of the memory that the dialog takes.
  auto& kept = run.engine->previewMemory;
  if (run.preview && !kept) kept.reset(new (std::nothrow) SmartBlurPreviewMemory);
  SmartBlurPreviewMemory* memory = run.preview ? kept.get() : nullptr;
  std::vector<std::unique_ptr<Working>> working;
  working.push_back(std::make_unique<Working>());
  if (!MakeWorking(*working[0], plan->capacity, run.columns, leftOver)) return kResultOutOfMemory;
  const SmartBlurConstants constants = SmartBlurConstantsOf(run.params.radius, run.params.threshold, run.planes);
  const auto mode = static_cast<SmartBlurMode>(run.params.mode);
  const abi::Rect16& filter = record.filterRect;

  // Strips go to the host in bands (a preview's buffers hold them all already). Each worker needs working rows (and
  // the vector form's cells where they fit), each strip of a band its rows in the host's buffers; the band's budget
  // holds both, with as many workers as there are processors and planes of strips to keep them busy, and a band of
  // two rounds of shares where there is room.
  const auto columns = static_cast<std::int64_t>(run.columns);
  const std::int64_t perWorker =
      static_cast<std::int64_t>(plan->capacity) * 4 * columns +
      (working[0]->diffusion.vectorFits ? static_cast<std::int64_t>(SmartBlurVectorBytes(plan->capacity, run.columns))
                                        : 0);
  const std::int64_t perStrip =
      run.preview ? 0 : 2 * static_cast<std::int64_t>(plan->rows + 2 * plan->margin) * run.planes * columns;
  std::int32_t workerCount = std::clamp(LogicalProcessorCount(), 1, plan->count * run.planes);
  while (workerCount > 1 && workerCount * perWorker + perStrip > run.bandBudget) --workerCount;
  const std::int32_t oneRound = (workerCount + run.planes - 1) / run.planes;
  const auto roomFor = (run.bandBudget - workerCount * perWorker) / std::max<std::int64_t>(perStrip, 1);
  const std::int32_t bandStrips =
      run.preview
          ? plan->count
          : static_cast<std::int32_t>(std::clamp<std::int64_t>(roomFor, 1, std::min(2 * oneRound, plan->count)));
  WorkerSet* workers = nullptr;
  if (memory && memory->threads == workerCount) {
    workers = memory->workers;
  } else {
    if (memory) {
      DestroyWorkerSet(memory->workers);
      memory->workers = nullptr;
      memory->threads = 0;
    }
    workers = workerCount > 1 ? NewWorkerSet(0, workerCount) : nullptr;
    if (workers == nullptr) workerCount = 1;
    if (memory) {
      memory->workers = workers;
      memory->threads = workerCount;
    }
  }
  while (static_cast<std::int32_t>(working.size()) < workerCount) {
    auto more = std::make_unique<Working>();
    if (!MakeWorking(*more, plan->capacity, run.columns, leftOver)) break;
    working.push_back(std::move(more));
  }
  std::vector<std::vector<std::uint8_t>> lastRows;
  try {
    const auto step = static_cast<std::size_t>(record.outColumnBytes > 0 ? record.outColumnBytes : run.planes);
    lastRows.assign(static_cast<std::size_t>(bandStrips), std::vector<std::uint8_t>(step * run.columns));
  } catch (const std::bad_alloc&) {
    if (!memory) DestroyWorkerSet(workers);
    return kResultOutOfMemory;
  }

  std::int16_t result = kResultOk;
  for (std::int32_t k = 0; k < plan->count && result == kResultOk; k += bandStrips) {
    const std::int32_t end = std::min(plan->count, k + bandStrips);
    const StripRows top = StripAt(*plan, k, run.rows);
    const StripRows bottom = StripAt(*plan, end - 1, run.rows);
    if (!run.preview) {
      SetFilterRect(&record.inRect, filter.left, filter.top + top.inFirst, filter.right, filter.top + bottom.inEnd);
      SetFilterRect(&record.outRect, filter.left, filter.top + top.outFirst, filter.right, filter.top + bottom.outEnd);
      if (const std::int16_t status = record.advanceState(); status != kResultOk) {
        result = status;
        break;
      }
    }
    Band band;
    band.run = &run;
    band.plan = &*plan;
    band.constants = &constants;
    band.mode = mode;
    band.buffers =
        run.preview ? BuffersOf(record, run.planes, 0, 0) : BuffersOf(record, run.planes, top.inFirst, top.outFirst);
    band.first = k;
    band.end = end;
    band.working = &working;
    band.lastRows = &lastRows;
    band.edges = false;
    if (!band.buffers.input || !band.buffers.output) break;
    RunWorkerSet(&band, workers, &RunBandOnWorker);
    if (band.stopped) {
      result = kResultCancelled;
      break;
    }
    if (mode == SmartBlurMode::EdgeOnly || mode == SmartBlurMode::OverlayEdge) {
      band.edges = true;
      band.next = 0;
      RunWorkerSet(&band, workers, &RunBandOnWorker);
    }
    if (!run.preview && record.progressProc) {
      for (std::int32_t done = k; done < end; ++done) record.progressProc(done, plan->count);
    }
  }
  if (!memory) DestroyWorkerSet(workers);
  return result;
}

}  // namespace Project
