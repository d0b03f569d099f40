/*
 * Serves a filter's requests for pixels. It reads the wanted rectangles, planes and rate from the
 * filter record, fills a buffer for each of the three streams and writes the addresses and strides
 * back into the record. Input and mask come from the original document, output from the working
 * one. What the plug-in writes into the output buffer reaches the working document only through
 * Commit, which Advance runs when the output request changes; a last output therefore needs a
 * Commit at the end.
 */
#include "host/advance_state.h"

#include <algorithm>
#include <cstring>

#include "host/filter_record.h"

namespace standin {
namespace fr = filter_record;
namespace {

// One in 16.16 fixed point.
constexpr int32_t kUnitRate = 0x10000;
constexpr int16_t kEdgeNone = -2;

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet would come out with right below left; a default one is returned
  // instead.
  if (r.Empty()) return {};
  return r;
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
      // Without a mask the rectangle is emptied, so Deliver stops early and Fill never
      // dereferences a missing selection.
      if (!record_.Get<uint8_t>(fr::kHaveMask) || !original_.selection) request.rect = {};
      break;
  }
  return request;
}

bool AdvanceState::Unchanged(const Delivery& delivery, const Request& request) {
  // Deliver may clip the rectangle and write the clipped one into the record. A plug-in that
  // leaves the record alone then asks for the clipped form, so both count as the same request:
  // after -10..100 was cut to 0..100, either matches.
  Request clipped = delivery.request;
  clipped.rect = delivery.rect;
  return delivery.valid && (delivery.request == request || clipped == request);
}

// Looks at rectangles alone; a request with planes out of range counts here, although Deliver
// gives it no buffer.
bool AdvanceState::AnythingRequested() const {
  return !ReadRequest(Stream::Input).rect.Empty() || !ReadRequest(Stream::Output).rect.Empty() ||
         !ReadRequest(Stream::Mask).rect.Empty();
}

void AdvanceState::Commit() {
  // At a step above 1 a buffer pixel stands for several document pixels, so such an output is not
  // written back.
  if (!output_.valid || output_.step != 1) return;
  // The plug-in may have asked for more than the filter's area; pixels outside it stay as they
  // were.
  const Rect area = Intersect(Intersect(output_.rect, filterRect_), working_.Bounds());
  if (area.Empty()) return;
  const int sample = working_.SampleBytes();
  const int64_t column = int64_t(output_.planes) * sample;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint8_t* row = output_.buffer.data() + (y - output_.rect.top) * output_.rowBytes;
    for (int p = 0; p < output_.planes; ++p) {
      const int plane = output_.request.lowPlane + p;
      uint8_t* target = working_.At(plane, area.left, y);
      // Samples are interleaved by pixel. With 3 planes of 2 bytes, column is 6, and plane 1 of
      // the third pixel lies at 2 * 6 + 2 = 14.
      const uint8_t* source = row + (area.left - output_.rect.left) * column + p * sample;
      // With one plane the samples are adjacent on both sides, so a row goes in one copy.
      if (output_.planes == 1) {
        std::memcpy(target, source, size_t(area.Width()) * sample);
      } else {
        for (int32_t x = 0; x < area.Width(); ++x) std::memcpy(target + x * sample, source + x * column, sample);
      }
    }
  }
}

int16_t AdvanceState::Advance() {
  // An output whose request is unchanged keeps its buffer, so its commit can wait for the next change or the end;
  // a preview that asks for the whole output at every row then costs no copy per row.
  if (!Unchanged(output_, ReadRequest(Stream::Output))) Commit();
  // The commit has to come first: a new output buffer is filled from the working document and
  // would otherwise miss the plug-in's last writes.
  Deliver(Stream::Input, input_);
  Deliver(Stream::Output, output_);
  Deliver(Stream::Mask, mask_);
  return 0;
}

// Drops the buffers without committing, so an output worth keeping needs Commit before this.
// Publishing the empty deliveries takes the freed addresses out of the record.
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
  if (Unchanged(delivery, request)) {
    // Unchanged: keep the buffer and what was written into it.
    Publish(stream, delivery);
    return;
  }
  delivery.valid = true;
  delivery.request = request;
  // The fraction is dropped: 0x28000 (2.5) gives 2. A rate below one, zero or negative gives 1.
  delivery.step = std::max<int32_t>(request.rate / kUnitRate, 1);
  delivery.rect = request.rect;
  if (request.edgeMode == kEdgeNone && delivery.step == 1) {
    delivery.rect = Intersect(request.rect, original_.Bounds());
    const size_t field = stream == Stream::Input    ? fr::kInRect
                         : stream == Stream::Output ? fr::kOutRect
                                                    : fr::kMaskRect;
    // The plug-in has to see the clipped rectangle, because the buffer's first byte now belongs to
    // its corner.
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
  // Resizing may move the storage, so Publish has to follow before the plug-in runs again.
  delivery.buffer.assign(size_t(delivery.rowBytes * delivery.rect.Height()), 0);
  Fill(stream, delivery);
  Publish(stream, delivery);
}

// Pixels beyond the image repeat its edge; at a rate of g every g-th pixel is taken.
void AdvanceState::Fill(Stream stream, Delivery& delivery) {
  const Document& source = stream == Stream::Output ? working_ : original_;
  const int32_t step = delivery.step;
  const int32_t width = source.width, height = source.height;
  std::vector<int32_t> columns(size_t(delivery.rect.Width()));
  // At step 2 and width 9, x of 3, 4 and 5 give 6, 8 and 10, the last clamped to 8. The product is
  // formed in 64 bits.
  for (int32_t x = delivery.rect.left; x < delivery.rect.right; ++x)
    columns[x - delivery.rect.left] = std::clamp(int32_t(int64_t(x) * step), 0, width - 1);
  if (stream == Stream::Mask) {
    const auto& selection = *source.selection;
    for (int32_t y = delivery.rect.top; y < delivery.rect.bottom; ++y) {
      const int32_t sy = std::clamp(int32_t(int64_t(y) * step), 0, height - 1);
      uint8_t* out = delivery.buffer.data() + (y - delivery.rect.top) * delivery.rowBytes;
      for (size_t i = 0; i < columns.size(); ++i) out[i] = selection[size_t(sy) * width + columns[i]];
    }
    return;
  }
  const int sample = source.SampleBytes();
  const int64_t column = int64_t(delivery.planes) * sample;
  for (int32_t y = delivery.rect.top; y < delivery.rect.bottom; ++y) {
    const int32_t sy = std::clamp(int32_t(int64_t(y) * step), 0, height - 1);
    uint8_t* row = delivery.buffer.data() + (y - delivery.rect.top) * delivery.rowBytes;
    for (int p = 0; p < delivery.planes; ++p) {
      const uint8_t* plane = source.planes[delivery.request.lowPlane + p].data() + int64_t(sy) * width * sample;
      uint8_t* out = row + p * sample;
      // This copy does not go through the clamped columns, so it requires a rectangle within the
      // width.
      if (delivery.planes == 1 && step == 1 && delivery.rect.left >= 0 && delivery.rect.right <= width) {
        std::memcpy(out, plane + int64_t(delivery.rect.left) * sample, size_t(delivery.rect.Width()) * sample);
        continue;
      }
      for (size_t i = 0; i < columns.size(); ++i)
        std::memcpy(out + i * column, plane + int64_t(columns[i]) * sample, sample);
    }
  }
}

void AdvanceState::Publish(Stream stream, const Delivery& delivery) {
  // The const is cast away because the plug-in writes into the output buffer through this address.
  void* data = delivery.valid ? const_cast<uint8_t*>(delivery.buffer.data()) : nullptr;
  const int32_t rowBytes = delivery.valid ? int32_t(delivery.rowBytes) : 0;
  // The sample size is published even without a buffer, while address and strides become zero.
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
