/*
 * Keeps channel ports and buffers in ordinary memory so that the image code can run without a host
 * application. The static functions fill two tables of function pointers, and MemoryHost hands
 * these tables to the code under test. Port handles are pointers to MemoryPort records, and pixel
 * transfers in both directions go through Move. Two process-wide counters follow creation and
 * disposal, which lets a test detect a leaked or wrongly disposed port. A MemoryHost must exist
 * before an image is built directly, because its constructor installs the port table.
 */
#include "memory_ports.h"

#include <cstdlib>
#include <cstring>

#include "cropphotos/channel_port_image.h"

namespace cropphotos_test {
namespace {

namespace abi = ::lumenvale_abi;

// Rows are packed without padding, top row first, with depth / 8 bytes per sample.
struct MemoryPort {
  abi::Rect32 bounds;
  std::int32_t depth;
  std::vector<std::uint8_t> bytes;
};

std::int64_t gLivePorts = 0;
std::int64_t gLiveBuffers = 0;

// Valid only for handles made by NewPort; the cast checks nothing.
MemoryPort* Of(abi::ChannelPort port) { return reinterpret_cast<MemoryPort*>(port); }

abi::SuiteResult NewPort(abi::ChannelPort* port, const abi::Rect32* bounds, std::int32_t depth) {
  auto* p = new MemoryPort{*bounds, depth, {}};
  // The zero fill is relied on: an image made without a value function is expected to read as 0.
  // Bounds must not be inverted, since the differences are converted to unsigned sizes.
  p->bytes.assign(
      std::size_t(bounds->right - bounds->left) * std::size_t(bounds->bottom - bounds->top) * std::size_t(depth / 8),
      0);
  *port = reinterpret_cast<abi::ChannelPort>(p);
  ++gLivePorts;
  return 0;
}

abi::SuiteResult DisposePort(abi::ChannelPort port) {
  delete Of(port);
  --gLivePorts;
  return 0;
}

abi::SuiteResult GetDepth(abi::ChannelPort port, std::int32_t, std::int32_t* depth) {
  *depth = Of(port)->depth;
  return 0;
}

abi::SuiteResult GetBounds(abi::ChannelPort port, std::int32_t, abi::Rect32* bounds) {
  *bounds = Of(port)->bounds;
  return 0;
}

// Copies rows between the port and the memory, which must lie inside the port.
abi::SuiteResult Move(MemoryPort& p, const abi::Rect32& r, const abi::PortMemory& memory, bool toMemory) {
  // A rectangle reaching outside the port is refused whole, not clipped, so mirrored or filled
  // edges have to come from the caller.
  if (r.left < p.bounds.left || r.top < p.bounds.top || r.right > p.bounds.right || r.bottom > p.bounds.bottom)
    return -50;
  const std::size_t sample = std::size_t(p.depth / 8);
  const std::size_t width = std::size_t(p.bounds.right - p.bounds.left);
  for (std::int32_t y = r.top; y < r.bottom; ++y) {
    // Coordinates are absolute, so the port's origin is taken off first. With left = 10, width 3
    // and 16-bit samples, x = 11 on the second row starts at byte (3 + 1) * 2 = 8.
    std::uint8_t* port = p.bytes.data() + ((y - p.bounds.top) * width + std::size_t(r.left - p.bounds.left)) * sample;
    // The memory starts at the rectangle's own first row, and its stride is given in bits.
    std::uint8_t* mem = static_cast<std::uint8_t*>(memory.data) + std::int64_t(y - r.top) * (memory.rowBits / 8);
    if (toMemory)
      std::memcpy(mem, port, std::size_t(r.right - r.left) * sample);
    else
      std::memcpy(port, mem, std::size_t(r.right - r.left) * sample);
  }
  return 0;
}

abi::SuiteResult Read(abi::ChannelPort port, std::int32_t, abi::Rect32* rect, const abi::PortMemory* memory) {
  return Move(*Of(port), *rect, *memory, true);
}

abi::SuiteResult Write(abi::ChannelPort port, abi::Rect32* rect, const abi::PortMemory* memory) {
  return Move(*Of(port), *rect, *memory, false);
}

// Entries are matched by position, so their order must follow the suite's declaration. GetBounds
// serves two slots.
const abi::ChannelPortsSuite kPorts{&NewPort, &DisposePort, &GetDepth, &GetBounds, &GetBounds, &Read, &Write};

void* Allocate(std::uint64_t requested, std::uint64_t) {
  // malloc(0) may return null, which would look like a failure, so an empty request gets one byte.
  void* memory = std::malloc(requested ? requested : 1);
  if (memory) ++gLiveBuffers;
  return memory;
}

// Clearing the caller's pointer makes a repeated call on it harmless to the count, which falls
// once per buffer.
void Dispose(void** buffer) {
  if (!*buffer) return;
  std::free(*buffer);
  *buffer = nullptr;
  --gLiveBuffers;
}

const abi::BufferSuite kBuffers{&Allocate, &Dispose};

}  // namespace

MemoryHost::MemoryHost() { cp::SetImagePortSuite(&kPorts); }

// Frees what the host kept for itself, blocks and wide ports. Images belong to the caller through
// their unique_ptr.
MemoryHost::~MemoryHost() {
  for (cp::PixelBlock* block : blocks_) cp::ReleaseBlock(block, &kBuffers);
  for (abi::ChannelPort port : widePorts_) DisposePort(port);
}

const abi::ChannelPortsSuite* MemoryHost::Ports() const { return &kPorts; }
const abi::BufferSuite* MemoryHost::Buffers() const { return &kBuffers; }

cp::CropCallbacks MemoryHost::Callbacks() const {
  return {&cp::MakeWorkImage, &cp::DeleteWorkImage, &kPorts, &cp::AllocateBlock, &cp::ReleaseBlock, &kBuffers};
}

std::unique_ptr<cp::An8BitImage> MemoryHost::Image(std::int32_t channels, const cp::IntRect& rect,
                                                   const std::function<std::uint8_t(int, int, int)>& value) {
  // The suite is shared state, so it is set again in case another one was installed after
  // construction.
  cp::SetImagePortSuite(&kPorts);
  auto image = std::make_unique<cp::CP8BitImage>(channels, rect);
  if (value) {
    const std::int32_t width = rect.right - rect.left;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
    for (std::int32_t c = 0; c < channels; ++c)
      for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
        // The function receives absolute x and y, while the row buffer starts at rect.left.
        for (std::int32_t x = rect.left; x < rect.right; ++x) row[std::size_t(x - rect.left)] = value(c, x, y);
        image->WriteChannel(c, cp::IntRect{0, 0, 1, width}, rect.left, y, row.data(), width, 1);
      }
  }
  return image;
}

// The host keeps ownership and releases the block in its destructor, so callers must not release
// it.
cp::PixelBlock* MemoryHost::Block(std::int32_t width, std::int32_t height, std::int32_t depth) {
  blocks_.push_back(cp::AllocateBlock(width, height, depth, &kBuffers));
  return blocks_.back();
}

abi::ChannelPort MemoryHost::WidePort(const cp::IntRect& rect, const std::function<std::uint16_t(int, int)>& value) {
  abi::ChannelPort port = nullptr;
  const abi::Rect32 bounds{rect.top, rect.left, rect.bottom, rect.right};
  NewPort(&port, &bounds, 16);
  // Samples are written straight into the port's bytes as native 16-bit values, without scaling.
  auto* samples = reinterpret_cast<std::uint16_t*>(Of(port)->bytes.data());
  for (std::int32_t y = rect.top; y < rect.bottom; ++y)
    for (std::int32_t x = rect.left; x < rect.right; ++x)
      samples[std::size_t(y - rect.top) * std::size_t(rect.right - rect.left) + std::size_t(x - rect.left)] =
          value(x, y);
  widePorts_.push_back(port);
  return port;
}

std::int64_t MemoryHost::LivePorts() { return gLivePorts; }
std::int64_t MemoryHost::LiveBuffers() { return gLiveBuffers; }

// The result is indexed (y - top) * width + (x - left). The read covers exactly the image's
// bounds, so the edge mode never comes into play.
std::vector<std::uint8_t> ReadAll(cp::An8BitImage& image, std::int32_t channel) {
  const cp::IntRect b = image.Bounds();
  const std::int32_t width = b.right - b.left, height = b.bottom - b.top;
  std::vector<std::uint8_t> all(std::size_t(width) * std::size_t(height));
  image.ReadChannel(channel, cp::IntRect{0, 0, height, width}, b.left, b.top, all.data(), width, height, 0, 0);
  return all;
}

// Meant for positions inside the image, as the status of the read is not passed on.
std::uint8_t At(cp::An8BitImage& image, std::int32_t channel, std::int32_t x, std::int32_t y) {
  std::uint8_t value = 0;
  image.ReadChannel(channel, cp::IntRect{0, 0, 1, 1}, x, y, &value, 1, 1, 0, 0);
  return value;
}

}  // namespace cropphotos_test
