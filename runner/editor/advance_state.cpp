#include "editor/advance_state.h"

#include <algorithm>
#include <cstring>

#include "editor/filter_record.h"
#include "editor/interleave.h"
#include "editor/renewable_bytes.h"
#include "editor/row_bands.h"
#include "editor/strided_rows.h"

namespace standin {
namespace fr = filter_record;
namespace {

constexpr int32_t kUnitRate = 0x10000;
constexpr int16_t kEdgeNone = -2;
constexpr size_t kKeptInputs = 2;
// Smaller preview inputs (the part of the picture shown, the bands a filter samples while it prepares) are filled
// again at every request: that costs less than mapping them, and they must not push the large ones out.
constexpr int64_t kLeastKeptInput = int64_t(4) << 20;
// A buffer left larger than its request by more than this is let go: what lies past the request stays resident
// while the buffer lives (a whole-image preview output would be kept through the confirmed run's tiles).
constexpr size_t kMostSpareBytes = size_t(4) << 20;

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.Empty()) return {};
  return r;
}

// Where each delivered column comes from: pixels beyond the image repeat its edge, and at a rate of g every g-th
// pixel is taken. Between runFrom and runTo the sources are adjacent (rate 1, inside the image), which is most of
// any row.
struct SourceColumns {
  std::vector<int32_t> index;
  int32_t runFrom = 0, runTo = 0;
};

SourceColumns ColumnsOf(const Rect& rect, int32_t step, int32_t width) {
  SourceColumns columns;
  columns.index.resize(size_t(rect.Width()));
  for (int32_t x = rect.left; x < rect.right; ++x)
    columns.index[x - rect.left] = std::clamp(int32_t(int64_t(x) * step), 0, width - 1);
  if (step == 1) {
    columns.runFrom = std::clamp(-rect.left, 0, rect.Width());
    columns.runTo = std::clamp(width - rect.left, columns.runFrom, rect.Width());
  }
  return columns;
}

// Planes of an image into a buffer interleaved over them.
struct PlaneFill {
  std::vector<const uint8_t*> planes;  // in the buffer's order
  int32_t width = 0, height = 0;       // of the image
  int32_t top = 0, step = 1;           // the delivered rectangle's first row, and the rate
  SourceColumns columns;
  uint8_t* buffer = nullptr;
  int64_t rowBytes = 0, columnBytes = 0;
};

template <class Word>
void PickColumns(const uint8_t* source, const SourceColumns& columns, uint8_t* out, int64_t columnBytes, int32_t from,
                 int32_t to) {
  constexpr auto kSize = int64_t(sizeof(Word));
  for (int32_t i = from; i < to; ++i)
    strided::Store(out + i * columnBytes, strided::Load<Word>(source + columns.index[i] * kSize));
}

// One delivered row: the columns beyond the image or between the rate's steps one by one, the run of adjacent
// sources of every plane in one pass where the planes interleave.
template <class Word>
void FillRow(const PlaneFill& fill, const uint8_t* const* sources, uint8_t* row) {
  constexpr auto kSize = int64_t(sizeof(Word));
  const SourceColumns& columns = fill.columns;
  const auto planes = int(fill.planes.size());
  const int32_t run = columns.runTo - columns.runFrom, count = int32_t(columns.index.size());
  const bool together = run > 0 && interleave::Handles(planes, int(kSize));
  for (int p = 0; p < planes; ++p) {
    uint8_t* out = row + p * kSize;
    PickColumns<Word>(sources[p], columns, out, fill.columnBytes, 0, columns.runFrom);
    PickColumns<Word>(sources[p], columns, out, fill.columnBytes, columns.runTo, count);
    if (run > 0 && !together)
      strided::Scatter<Word>(sources[p] + columns.index[columns.runFrom] * kSize,
                             out + columns.runFrom * fill.columnBytes, fill.columnBytes, run);
  }
  if (!together) return;
  const uint8_t* runs[interleave::kMostPlanes];
  for (int p = 0; p < planes; ++p) runs[p] = sources[p] + columns.index[columns.runFrom] * kSize;
  interleave::Join(runs, planes, int(kSize), row + columns.runFrom * fill.columnBytes, run);
}

template <class Word>
void FillBand(const PlaneFill& fill, int32_t first, int32_t end) {
  constexpr auto kSize = int64_t(sizeof(Word));
  std::vector<const uint8_t*> sources(fill.planes.size());
  for (int32_t r = first; r < end; ++r) {
    const int32_t sy = std::clamp(int32_t(int64_t(fill.top + r) * fill.step), 0, fill.height - 1);
    for (size_t p = 0; p < fill.planes.size(); ++p) sources[p] = fill.planes[p] + int64_t(sy) * fill.width * kSize;
    FillRow<Word>(fill, sources.data(), fill.buffer + r * fill.rowBytes);
  }
}

// The fill writes every byte, so nothing in the old buffer needs to survive: one too small goes before the new one
// is taken rather than being copied into it, and one with too much to spare goes where that is asked.
template <class Buffer>
void SizeBuffer(Buffer& buffer, size_t bytes, bool letGoOfSpare) {
  const bool tooSmall = bytes > buffer.capacity();
  if (tooSmall || (letGoOfSpare && buffer.capacity() - bytes > kMostSpareBytes)) Buffer().swap(buffer);
  buffer.resize(bytes);
}

}  // namespace

AdvanceState::AdvanceState(RecordBytes& record, const Document& original, Document& working, const Rect& filterRect)
    : record_(record), original_(original), working_(working), filterRect_(filterRect) {}

AdvanceState::Request AdvanceState::ReadRequest(Stream stream) const {
  Request request;
  switch (stream) {
    case Stream::Input:
      request.rect = record_.GetRect16(fr::kInRect);
      request.lowPlane = record_.Get<int16_t>(fr::kInLoPlane);
      request.highPlane = record_.Get<int16_t>(fr::kInHiPlane);
      request.rate = record_.Get<int32_t>(fr::kInputRate);
      request.edgeMode = record_.Get<int16_t>(fr::kInEdgeMode);
      break;
    case Stream::Output:
      request.rect = record_.GetRect16(fr::kOutRect);
      request.lowPlane = record_.Get<int16_t>(fr::kOutLoPlane);
      request.highPlane = record_.Get<int16_t>(fr::kOutHiPlane);
      request.rate = record_.Get<int32_t>(fr::kInputRate);  // the output follows the input's rate
      request.edgeMode = record_.Get<int16_t>(fr::kOutEdgeMode);
      break;
    case Stream::Mask:
      request.rect = record_.GetRect16(fr::kMaskRect);
      request.lowPlane = request.highPlane = 0;
      request.rate = record_.Get<int32_t>(fr::kMaskRate);
      request.edgeMode = record_.Get<int16_t>(fr::kMaskEdgeMode);
      if (!record_.Get<uint8_t>(fr::kHaveMask) || !original_.selection) request.rect = {};
      break;
  }
  return request;
}

bool AdvanceState::Unchanged(const Delivery& delivery, const Request& request) {
  Request clipped = delivery.request;
  clipped.rect = delivery.rect;
  return delivery.valid && (delivery.request == request || clipped == request);
}

bool AdvanceState::AnythingRequested() const {
  return !ReadRequest(Stream::Input).rect.Empty() || !ReadRequest(Stream::Output).rect.Empty() ||
         !ReadRequest(Stream::Mask).rect.Empty();
}

void AdvanceState::BeginDialog() {
  if (inDialog_) return;
  Commit();
  output_.valid = false;
  keptInputs_.clear();
  inDialog_ = true;
  changedSinceAdvance_ = true;
}

void AdvanceState::EndDialog() {
  if (!inDialog_) return;
  inDialog_ = false;
  input_.valid = output_.valid = mask_.valid = false;
  keptInputs_.clear();
  changedSinceAdvance_ = true;
}

void AdvanceState::Commit() {
  if (inDialog_ || !output_.valid || output_.step != 1) return;
  const Rect area = Intersect(Intersect(output_.rect, filterRect_), working_.Bounds());
  if (area.Empty()) return;
  const int sample = working_.SampleBytes();
  const int64_t column = int64_t(output_.planes) * sample;
  strided::WithWord(sample, [&](auto word) {
    using Word = decltype(word);
    ForEachRowBand(area.Height(), area.Width() * column, [&](int32_t first, int32_t end) {
      const bool together = interleave::Handles(output_.planes, sample);
      uint8_t* targets[interleave::kMostPlanes];
      for (int32_t y = area.top + first; y < area.top + end; ++y) {
        const uint8_t* cells = output_.buffer.data() + (y - output_.rect.top) * output_.rowBytes +
                               (area.left - output_.rect.left) * column;
        if (together) {
          for (int p = 0; p < output_.planes; ++p) targets[p] = working_.At(output_.request.lowPlane + p, area.left, y);
          interleave::Split(cells, output_.planes, sample, targets, area.Width());
          continue;
        }
        for (int p = 0; p < output_.planes; ++p)
          strided::Gather<Word>(cells + p * sample, column, working_.At(output_.request.lowPlane + p, area.left, y),
                                area.Width());
      }
    });
  });
}

int16_t AdvanceState::Advance() {
  // An output whose request is unchanged keeps its buffer, so its commit can wait for the next change or the end;
  // a preview that asks for the whole output at every row then costs no copy per row.
  if (!Unchanged(output_, ReadRequest(Stream::Output))) Commit();
  // Nothing delivered before the dialog opened or closed is handed again, so its buffers go before any new one is
  // filled: a whole-image preview output must not stay beside the confirmed run's first whole input.
  if (changedSinceAdvance_) {
    input_ = {};
    output_ = {};
    mask_ = {};
    changedSinceAdvance_ = false;
  }
  Deliver(Stream::Input, input_);
  Deliver(Stream::Output, output_);
  Deliver(Stream::Mask, mask_);
  return 0;
}

void AdvanceState::DeliverNothing() {
  input_ = {};
  output_ = {};
  mask_ = {};
  Publish(Stream::Input, input_);
  Publish(Stream::Output, output_);
  Publish(Stream::Mask, mask_);
}

void AdvanceState::Deliver(Stream stream, Delivery& delivery) {
  const Request request = ReadRequest(stream);
  const int planeCount = stream == Stream::Mask ? 1 : original_.PlaneCount();
  const bool usable = !request.rect.Empty() && request.lowPlane >= 0 && request.lowPlane <= request.highPlane &&
                      request.highPlane < planeCount;
  if (!usable) {
    delivery = {};
    Publish(stream, delivery);
    return;
  }
  // Unchanged: keep the buffer and what was written into it. A preview's input is given untouched each time,
  // since an engine may draw into its input and the next preview must start from the source: renewed where it
  // was kept, else read again.
  const bool preview = inDialog_ && stream == Stream::Input;
  if (preview ? TakeKeptInput(request, delivery) : Unchanged(delivery, request)) {
    Publish(stream, delivery);
    return;
  }
  delivery.valid = true;
  delivery.request = request;
  delivery.step = std::max<int32_t>(request.rate / kUnitRate, 1);
  delivery.rect = request.rect;
  if (request.edgeMode == kEdgeNone && delivery.step == 1) {
    delivery.rect = Intersect(request.rect, original_.Bounds());
    const size_t field = stream == Stream::Input    ? fr::kInRect
                         : stream == Stream::Output ? fr::kOutRect
                                                    : fr::kMaskRect;
    record_.SetRect16(field, delivery.rect);
  }
  if (delivery.rect.Empty()) {
    delivery = {};
    Publish(stream, delivery);
    return;
  }
  delivery.planes = request.highPlane - request.lowPlane + 1;
  const int sample = stream == Stream::Mask ? 1 : original_.SampleBytes();
  delivery.rowBytes = int64_t(delivery.rect.Width()) * delivery.planes * sample;
  delivery.renewable.reset();
  const bool keep = preview && delivery.rowBytes * delivery.rect.Height() >= kLeastKeptInput;
  if (!keep || !FillRenewable(delivery)) {
    // While a preview runs, its large requests come back at every step and keep their buffers.
    SizeBuffer(delivery.buffer, size_t(delivery.rowBytes * delivery.rect.Height()), !inDialog_);
    Fill(stream, delivery, delivery.buffer.data());
  }
  Publish(stream, delivery);
}

bool AdvanceState::FillRenewable(Delivery& delivery) {
  // What would be let go after the fill goes first, so that no more than the kept inputs live at once.
  decltype(delivery.buffer)().swap(delivery.buffer);
  if (keptInputs_.size() >= kKeptInputs) keptInputs_.pop_back();
  delivery.renewable = RenewableBytes::Make(size_t(delivery.rowBytes * delivery.rect.Height()));
  if (!delivery.renewable) return false;
  Fill(Stream::Input, delivery, delivery.renewable->Source());
  if (!delivery.renewable->Freeze()) {
    delivery.renewable.reset();
    return false;
  }
  keptInputs_.insert(keptInputs_.begin(), delivery);
  return true;
}

bool AdvanceState::TakeKeptInput(const Request& request, Delivery& delivery) {
  const auto kept = std::find_if(keptInputs_.begin(), keptInputs_.end(),
                                 [&](const Delivery& input) { return Unchanged(input, request); });
  if (kept == keptInputs_.end()) return false;
  if (!kept->renewable->Renew()) {
    keptInputs_.erase(kept);
    return false;
  }
  std::rotate(keptInputs_.begin(), kept, kept + 1);
  delivery = keptInputs_.front();
  // As when it was delivered first: only the part inside the image, when the request says so.
  if (request.rect != delivery.rect) record_.SetRect16(fr::kInRect, delivery.rect);
  return true;
}

void AdvanceState::Fill(Stream stream, Delivery& delivery, uint8_t* target) {
  const Document& source = stream == Stream::Output && !inDialog_ ? working_ : original_;
  PlaneFill fill;
  fill.width = source.width;
  fill.height = source.height;
  fill.top = delivery.rect.top;
  fill.step = delivery.step;
  fill.columns = ColumnsOf(delivery.rect, delivery.step, source.width);
  fill.buffer = target;
  fill.rowBytes = delivery.rowBytes;
  const int sample = stream == Stream::Mask ? 1 : source.SampleBytes();
  fill.columnBytes = int64_t(delivery.planes) * sample;
  if (stream == Stream::Mask) {
    fill.planes.push_back(source.selection->data());
  } else {
    for (int p = 0; p < delivery.planes; ++p)
      fill.planes.push_back(source.planes[delivery.request.lowPlane + p].data());
  }
  strided::WithWord(sample, [&](auto word) {
    ForEachRowBand(delivery.rect.Height(), delivery.rowBytes,
                   [&](int32_t first, int32_t end) { FillBand<decltype(word)>(fill, first, end); });
  });
}

void AdvanceState::Publish(Stream stream, Delivery& delivery) {
  void* data = delivery.valid ? delivery.Data() : nullptr;
  const int32_t rowBytes = delivery.valid ? int32_t(delivery.rowBytes) : 0;
  const int sample = stream == Stream::Mask ? 1 : original_.SampleBytes();
  switch (stream) {
    case Stream::Input:
      record_.Set<void*>(fr::kInData, data);
      record_.Set<int32_t>(fr::kInRowBytes, rowBytes);
      record_.Set<int32_t>(fr::kInColumnBytes, delivery.valid ? delivery.planes * sample : 0);
      record_.Set<int32_t>(fr::kInPlaneBytes, sample);
      break;
    case Stream::Output:
      record_.Set<void*>(fr::kOutData, data);
      record_.Set<int32_t>(fr::kOutRowBytes, rowBytes);
      record_.Set<int32_t>(fr::kOutColumnBytes, delivery.valid ? delivery.planes * sample : 0);
      record_.Set<int32_t>(fr::kOutPlaneBytes, sample);
      break;
    case Stream::Mask:
      record_.Set<void*>(fr::kMaskData, data);
      record_.Set<int32_t>(fr::kMaskRowBytes, rowBytes);
      break;
  }
}

}  // namespace standin
