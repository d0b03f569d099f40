/*
 * Maps opaque port handles to sample storage, which is either a zeroed buffer owned by the port or
 * a plane of a live document. A global table resolves each handle, so a read, write or query on an
 * unregistered one fails before it touches memory. Both copy directions share one routine that
 * clips the rectangle to the port and reports the clipped area back. The document's ports are
 * registered when a set is built and removed with it, so the document must outlive the set.
 */
#include "editor/channel_ports.h"
#include "abi/results.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "editor/call_context.h"
#include "editor/host.h"

namespace standin {
namespace {

constexpr abi::SuiteResult kPortOk = 0;
constexpr abi::SuiteResult kPortFailed = abi::kParameterError;

struct Port {
  abi::Rect32 bounds{};
  int32_t depth = 8;
  std::vector<uint8_t> own;  // a port of the plug-in's making
  Document* doc = nullptr;   // a document channel
  int plane = -1;
  bool documentChannel = false;

  int SampleBytes() const { return depth == 16 ? 2 : 1; }
  // Makes no range check, so callers pass coordinates already clipped to bounds. In a 16-bit port
  // of the plug-in's own with left 10, right 20 and top 4, sample (12, 5) has column 2 and row 1,
  // so its offset is (1 * 10 + 2) * 2 = 24 bytes.
  uint8_t* Sample(int32_t x, int32_t y) {
    const int64_t column = x - bounds.left, row = y - bounds.top;
    if (documentChannel) return doc->planes[plane].data() + (row * doc->width + column) * SampleBytes();
    return own.data() + (row * (bounds.right - bounds.left) + column) * SampleBytes();
  }
};

std::unordered_map<const void*, std::unique_ptr<Port>> gPorts;
int64_t gOwnPorts = 0;

Port* Find(abi::ChannelPort port) {
  auto it = gPorts.find(port);
  return it == gPorts.end() ? nullptr : it->second.get();
}

abi::ChannelPort Register(std::unique_ptr<Port> port) {
  // The object's address is the handle; it survives a rehash because the table stores a pointer to
  // the port.
  const void* key = port.get();
  gPorts.emplace(key, std::move(port));
  return reinterpret_cast<abi::ChannelPort>(const_cast<void*>(key));
}

abi::Rect32 Intersect(const abi::Rect32& a, const abi::Rect32& b) {
  abi::Rect32 r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                std::min(a.right, b.right)};
  if (r.bottom <= r.top || r.right <= r.left) return {0, 0, 0, 0};
  return r;
}

bool Empty(const abi::Rect32& r) { return r.bottom <= r.top || r.right <= r.left; }

Host* CurrentHost() { return CurrentCall().host; }

extern "C" abi::SuiteResult PortNew(abi::ChannelPort* out, const abi::Rect32* bounds, int32_t depth) {
  if (!out) return kPortFailed;
  *out = nullptr;
  if (!bounds || (depth != 8 && depth != 16) || bounds->bottom < bounds->top || bounds->right < bounds->left)
    return kPortFailed;
  // The host may refuse the port here: nothing has been registered or counted yet, and the
  // caller's handle is already null.
  if (CurrentHost() && CurrentHost()->ServiceFails()) return abi::kOutOfMemory;
  auto port = std::make_unique<Port>();
  port->bounds = *bounds;
  port->depth = depth;
  const int64_t bytes = int64_t(bounds->bottom - bounds->top) * (bounds->right - bounds->left) * port->SampleBytes();
  port->own.assign(size_t(bytes), 0);
  ++gOwnPorts;
  *out = Register(std::move(port));
  return kPortOk;
}

extern "C" abi::SuiteResult PortDispose(abi::ChannelPort handle) {
  Port* port = Find(handle);
  // A document channel cannot be disposed through its handle; it leaves the table with its
  // ChannelPortSet.
  if (!port || port->documentChannel) return kPortFailed;
  gPorts.erase(handle);
  --gOwnPorts;
  return kPortOk;
}

extern "C" abi::SuiteResult PortGetDepth(abi::ChannelPort handle, int32_t level, int32_t* depth) {
  Port* port = Find(handle);
  if (!port || level != 0 || !depth) return kPortFailed;
  *depth = port->depth;
  return kPortOk;
}

extern "C" abi::SuiteResult PortGetDataBounds(abi::ChannelPort handle, int32_t level, abi::Rect32* bounds) {
  Port* port = Find(handle);
  if (!port || level != 0 || !bounds) return kPortFailed;
  *bounds = port->bounds;
  return kPortOk;
}

// Copies between a port and memory laid out over the requested rectangle.
abi::SuiteResult Move(Port* port, abi::Rect32* rect, const abi::PortMemory* memory, bool toMemory) {
  if (!port || !rect || !memory || !memory->data) return kPortFailed;
  if (memory->depth != port->depth || memory->columnBits % 8 || memory->rowBits % 8 || memory->bitOffset % 8)
    return kPortFailed;
  if (CurrentHost() && CurrentHost()->ServiceFails()) return kPortFailed;
  // The memory's origin is the corner of the requested rectangle, so a copy is kept for addressing
  // before the caller's rectangle is overwritten with the clipped one. Asking for columns -2 to 5
  // of a port that starts at 0 puts column 0 two cells into the row. Without any overlap the
  // caller gets a zero rectangle and success.
  const abi::Rect32 requested = *rect;
  const abi::Rect32 area = Intersect(requested, port->bounds);
  *rect = area;
  if (Empty(area)) return kPortOk;
  const int sample = port->SampleBytes();
  auto* base = static_cast<uint8_t*>(memory->data) + memory->bitOffset / 8;
  // Port rows are packed, so packed memory moves a row at a time.
  const bool packed = memory->columnBits == sample * 8;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    uint8_t* row = base + int64_t(y - requested.top) * (memory->rowBits / 8);
    if (packed) {
      uint8_t* cells = row + int64_t(area.left - requested.left) * sample;
      const size_t bytes = size_t(area.right - area.left) * sample;
      if (toMemory) {
        std::memmove(cells, port->Sample(area.left, y), bytes);
      } else {
        std::memmove(port->Sample(area.left, y), cells, bytes);
      }
      continue;
    }
    // Spaced cells, such as 8-bit samples 32 bits apart, are copied singly so that the bytes
    // between them stay untouched.
    for (int32_t x = area.left; x < area.right; ++x) {
      uint8_t* cell = row + int64_t(x - requested.left) * (memory->columnBits / 8);
      if (toMemory) {
        std::memcpy(cell, port->Sample(x, y), sample);
      } else {
        std::memcpy(port->Sample(x, y), cell, sample);
      }
    }
  }
  return kPortOk;
}

extern "C" abi::SuiteResult PortRead(abi::ChannelPort handle, int32_t level, abi::Rect32* rect,
                                     const abi::PortMemory* destination) {
  if (level != 0) return kPortFailed;
  return Move(Find(handle), rect, destination, true);
}

extern "C" abi::SuiteResult PortWrite(abi::ChannelPort handle, abi::Rect32* rect, const abi::PortMemory* source) {
  return Move(Find(handle), rect, source, false);
}

const abi::ChannelPortsSuite kSuite = {PortNew,           PortDispose, PortGetDepth, PortGetDataBounds,
                                       PortGetDataBounds, PortRead,    PortWrite};

}  // namespace

const abi::ChannelPortsSuite* ChannelPortsSuiteTable() { return &kSuite; }

int64_t LivePorts() { return gOwnPorts; }

ChannelPortSet::ChannelPortSet(Document& doc) {
  const abi::Rect32 bounds{0, 0, doc.height, doc.width};
  auto channel = [&](int plane) {
    auto port = std::make_unique<Port>();
    port->bounds = bounds;
    port->depth = doc.depth == 16 ? 16 : 8;
    port->doc = &doc;
    port->plane = plane;
    port->documentChannel = true;
    abi::ChannelPort handle = Register(std::move(port));
    ports_.push_back(handle);
    return abi::ChannelInfo{bounds, handle};
  };
  const int colours = doc.ColourPlanes();
  for (int p = 0; p < colours; ++p) composite_.push_back(channel(p));
  // Planes are taken in the order colour, transparency, alpha: with three colour planes,
  // transparency and five planes in all, 0 to 2 are composite, 3 is transparency and 4 is alpha.
  int next = colours;
  if (doc.transparency && next < doc.PlaneCount()) transparency_ = channel(next++);
  for (; next < doc.PlaneCount(); ++next) alpha_.push_back(channel(next));
  info_.version = abi::kDocumentInfoVersion;
  info_.imageMode = RecordMode(doc.mode, doc.depth);
  // These pointers lead into this object's own members, so they are taken once the vectors have
  // stopped growing, and the set cannot be copied.
  info_.targetCompositeChannels = composite_.data();
  info_.targetCompositeCount = int32_t(composite_.size());
  info_.alphaChannels = alpha_.empty() ? nullptr : alpha_.data();
  info_.alphaCount = int32_t(alpha_.size());
  info_.targetTransparency = doc.transparency ? &transparency_ : nullptr;
}

ChannelPortSet::~ChannelPortSet() {
  // gOwnPorts is left alone, since document ports were never counted in it.
  for (abi::ChannelPort port : ports_) gPorts.erase(port);
}

}  // namespace standin
