// A small plug-in module for the editor's own tests: a filter that walks the filter rectangle in tiles through
// advance state and writes a simple function of its input, with each way of asking for pixels chosen by a key.
// It records what it saw, for the tests to read through ProbeLastRun.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "abi/filter_record.h"
#include "abi/results.h"

namespace {

namespace abi = ::lumenvale_abi;

// The parameter type admits exactly four characters plus the terminator, so a key of another
// length does not compile.
constexpr abi::FourCC Key(const char (&text)[5]) { return abi::MakeFourCC(text); }

// These defaults hold for keys the descriptor leaves out. The rate has 16 fraction bits, so
// 0x10000 is 1 and 0x20000 is 2; failSelector -1 matches no selector handled below.
struct Settings {
  int32_t tile = 64;
  int16_t edge = -1;
  int32_t rate = 0x10000;
  int32_t grow = 0;
  bool advanceFirst = false;
  bool wholeInput = false;   // ask for the whole filter rectangle as input at every tile
  bool wholeOutput = false;  // and as output, writing only the tile's part of it
  bool keepAutoMask = true;
  abi::FourCC operation = Key("Invt");
  int32_t failSelector = -1;
  int32_t failCode = 0;
};

// The tests read this memory as ProbeLog from probe.h, so both structs must keep the same fields
// in the same order.
struct Log {
  int32_t advances = 0;
  int32_t tiles = 0;
  int32_t inputBuffers = 0;  // how often the input pointer changed
  int32_t maxSpaceAtPrepare = 0;
  int32_t nullDeliveries = 0;
  int32_t parametersCalls = 0;
};

// The host calls the entry once per selector, so whatever a later selector needs is kept in these
// globals.
Settings gSettings;  // NOLINT(cert-err58-cpp)
Log gLog;
// Kept in full-size coordinates even when the rate is above 1; Request does the reduction.
abi::Rect16 gTile;
void* gLastInput = nullptr;

// Nothing is clipped here: growing {0, 0, 16, 16} by 1 gives {-1, -1, 17, 17}, which reaches past
// the image and leaves the edge to the padding setting.
abi::Rect16 Grown(const abi::Rect16& r, int32_t by) {
  return {int16_t(r.top - by), int16_t(r.left - by), int16_t(r.bottom + by), int16_t(r.right + by)};
}

bool Empty(const abi::Rect16& r) { return r.bottom <= r.top || r.right <= r.left; }

void ReadSettings(abi::FilterRecord* record) {
  // Starting from the defaults keeps the keys of an earlier run from leaking into this one.
  gSettings = {};
  abi::DescriptorParameters* params = record->descriptorParameters;
  if (!params || !params->descriptor || !params->readProcs) return;
  abi::ReadDescriptorProcs* read = params->readProcs;
  abi::ReadDescriptor token = read->open(params->descriptor, nullptr);
  if (!token) return;
  abi::DescriptorKey key;
  abi::DescriptorType type;
  int32_t flags;
  while (read->getKey(token, &key, &type, &flags)) {
    int32_t value = 0;
    abi::Boolean flag = 0;
    abi::DescriptorEnum e = 0;
    // The getters return 0 on success. A tile below 1 would stop NextTile from moving on, so it is
    // raised to 1.
    if (key == Key("Tile") && !read->getInteger(token, &value)) gSettings.tile = std::max(value, 1);
    if (key == Key("Edge") && !read->getInteger(token, &value)) gSettings.edge = int16_t(value);
    if (key == Key("Rate") && !read->getInteger(token, &value)) gSettings.rate = value;
    if (key == Key("Grow") && !read->getInteger(token, &value)) gSettings.grow = value;
    if (key == Key("AdvF") && !read->getBoolean(token, &flag)) gSettings.advanceFirst = flag;
    if (key == Key("WhIn") && !read->getBoolean(token, &flag)) gSettings.wholeInput = flag;
    if (key == Key("WhOu") && !read->getBoolean(token, &flag)) gSettings.wholeOutput = flag;
    if (key == Key("AMsk") && !read->getBoolean(token, &flag)) gSettings.keepAutoMask = flag;
    if (key == Key("Oper") && !read->getEnumerated(token, &e)) gSettings.operation = e;
    if (key == Key("FSel") && !read->getInteger(token, &value)) gSettings.failSelector = value;
    if (key == Key("FCod") && !read->getInteger(token, &value)) gSettings.failCode = value;
  }
  read->close(token);
  // The token is closed before its descriptor is disposed of. Clearing the pointer afterwards
  // keeps WriteSettings from disposing of it a second time.
  record->handleProcs->dispose(params->descriptor);
  params->descriptor = nullptr;
}

abi::HostResult WriteSettings(abi::FilterRecord* record) {
  abi::DescriptorParameters* params = record->descriptorParameters;
  if (!params || !params->writeProcs) return 0;
  abi::WriteDescriptorProcs* write = params->writeProcs;
  abi::WriteDescriptor token = write->open();
  if (!token) return abi::kOutOfMemory;
  // The first error sticks and skips the remaining puts, but close still runs to finish the token.
  // Its own status is returned just when the puts succeeded.
  abi::HostResult status = write->putInteger(token, Key("Tile"), gSettings.tile);
  if (!status) status = write->putEnumerated(token, Key("Oper"), Key("Oper"), gSettings.operation);
  if (!status) status = write->putInteger(token, Key("Tils"), gLog.tiles);
  // A descriptor still in the record is released first, because close stores the new one in the
  // same field.
  if (params->descriptor) {
    record->handleProcs->dispose(params->descriptor);
    params->descriptor = nullptr;
  }
  const abi::HostResult closed = write->close(token, &params->descriptor);
  return status ? status : closed;
}

template <class T>
T Apply(T in, T top) {
  if (gSettings.operation == Key("Copy")) return in;
  // Inversion: an 8-bit 200 becomes 255 - 200 = 55, a 16-bit 1000 becomes 32768 - 1000 = 31768.
  // The cast undoes the promotion to int.
  return T(top - in);
}

template <class T>
void Process(abi::FilterRecord* r, T top) {
  const abi::Rect16 in = r->inRect;
  const abi::Rect16 buffer = r->outRect;
  // With whole output the buffer spans the filter rectangle, but writing is confined to the
  // current tile. Offsets are therefore counted from the buffer's corner, not from the tile's.
  const abi::Rect16 out = gSettings.wholeOutput ? gTile : buffer;
  const int planes = r->outHiPlane - r->outLoPlane + 1;
  for (int y = out.top; y < out.bottom; ++y) {
    for (int x = out.left; x < out.right; ++x) {
      auto* o = reinterpret_cast<T*>(static_cast<uint8_t*>(r->outData) + int64_t(y - buffer.top) * r->outRowBytes +
                                     int64_t(x - buffer.left) * r->outColumnBytes);
      const auto* i =
          reinterpret_cast<const T*>(static_cast<const uint8_t*>(r->inData) + int64_t(y - in.top) * r->inRowBytes +
                                     int64_t(x - in.left) * r->inColumnBytes);
      // Indexing by p relies on the planes of a pixel lying next to each other in both buffers.
      for (int p = 0; p < planes; ++p) o[p] = Apply(i[p], top);
    }
  }
}

void ProcessTile(abi::FilterRecord* r) {
  // A missing buffer is logged and skipped, and does not count as a tile.
  if (!r->inData || !r->outData) {
    ++gLog.nullDeliveries;
    return;
  }
  // Start resets gLastInput to null, so the first tile counts as a new buffer.
  if (r->inData != gLastInput) ++gLog.inputBuffers;
  gLastInput = r->inData;
  ++gLog.tiles;
  if (r->depth == 16) {
    Process<uint16_t>(r, 32768);
  } else if (r->depth == 32) {
    Process<float>(r, 1.0f);
  } else {
    Process<uint8_t>(r, 255);
  }
}

// The rectangles of the current tile, in coordinates reduced by the rate.
void Request(abi::FilterRecord* r) {
  // The top left is rounded down and the bottom right up, so that no pixel of the tile is lost. At
  // rate 131072 the step is 2, and rows 16 to 33 become 8 to 17.
  const int32_t step = std::max(gSettings.rate >> 16, 1);
  abi::Rect16 out = gTile;
  if (step > 1)
    out = {int16_t(out.top / step), int16_t(out.left / step), int16_t((out.bottom + step - 1) / step),
           int16_t((out.right + step - 1) / step)};
  r->outRect = gSettings.wholeOutput ? r->filterRect : out;
  // Asking for whole output also asks for whole input, and Grow then has no effect.
  r->inRect = gSettings.wholeInput || gSettings.wholeOutput ? r->filterRect : Grown(out, gSettings.grow);
  if (r->haveMask) r->maskRect = out;
}

bool NextTile(abi::FilterRecord* r) {
  const abi::Rect16 f = r->filterRect;
  const int32_t t = gSettings.tile;
  // Tiles run left to right, then down. With a width of 40 and tiles of 16 the columns are 0 to
  // 16, 16 to 32 and 32 to 40, then the next row starts at the left edge again.
  if (gTile.right < f.right) {
    gTile.left = gTile.right;
  } else if (gTile.bottom < f.bottom) {
    gTile.left = f.left;
    gTile.top = gTile.bottom;
  } else {
    // Empty rectangles say that no more pixels are wanted.
    r->inRect = r->outRect = r->maskRect = {0, 0, 0, 0};
    return false;
  }
  gTile.right = int16_t(std::min<int32_t>(gTile.left + t, f.right));
  gTile.bottom = int16_t(std::min<int32_t>(gTile.top + t, f.bottom));
  Request(r);
  return true;
}

// FSel=4 with FCod=-108 makes selector 4 report -108, while the other selectors keep their own
// result.
int16_t Fail(int selector, int16_t result) {
  return gSettings.failSelector == selector ? int16_t(gSettings.failCode) : result;
}

}  // namespace

// The pointer leads to the live log, so the next run changes what the caller sees through it.
extern "C" __attribute__((visibility("default"))) const Log* ProbeLastRun() { return &gLog; }

extern "C" __attribute__((visibility("default"))) void EntryProbe(int16_t selector, void* block, intptr_t* slot,
                                                                  int16_t* result) {
  auto* r = static_cast<abi::FilterRecord*>(block);
  *result = 0;
  (void)slot;
  switch (selector) {
    case 1:
      ++gLog.parametersCalls;
      break;
    case 2:
      // Clearing the log here makes it describe a single run; it also drops calls of selector 1
      // counted before.
      gLog = {};
      gLog.maxSpaceAtPrepare = r->maxSpace;
      // The settings must be read before Fail looks at them, and before start uses the tile size,
      // padding and rate.
      ReadSettings(r);
      r->bufferSpace = 0;
      *result = Fail(2, 0);
      break;
    case 3: {
      gLastInput = nullptr;
      const abi::Rect16 f = r->filterRect;
      // The first tile is clipped to the filter rectangle, so an area smaller than a tile is done
      // in one go.
      gTile = {f.top, f.left, int16_t(std::min<int32_t>(f.top + gSettings.tile, f.bottom)),
               int16_t(std::min<int32_t>(f.left + gSettings.tile, f.right))};
      r->inLoPlane = r->outLoPlane = 0;
      r->inHiPlane = r->outHiPlane = int16_t(r->planes - 1);
      r->inputPadding = r->outputPadding = r->maskPadding = gSettings.edge;
      r->inputRate = r->maskRate = gSettings.rate;
      if (!gSettings.keepAutoMask) r->autoMask = 0;
      Request(r);
      *result = Fail(3, 0);
      break;
    }
    case 4: {
      // A forced failure returns before any pixel is touched.
      if (const int16_t failed = Fail(4, 0)) {
        *result = failed;
        break;
      }
      // Start has already requested the first tile, so normally it is processed at once and four
      // tiles take three advances. With AdvF the same tile is asked for through advanceState
      // first, which makes four.
      if (!gSettings.advanceFirst) {
        ProcessTile(r);
        if (!NextTile(r)) break;
      }
      while (!Empty(r->outRect)) {
        ++gLog.advances;
        // The host's error becomes the result, and the rest of the tiles are left undone.
        if (const abi::HostResult status = r->advanceState()) {
          *result = status;
          return;
        }
        ProcessTile(r);
        if (!NextTile(r)) break;
      }
      break;
    }
    case 5:
      *result = Fail(5, WriteSettings(r));
      break;
    default:
      *result = abi::kFilterBadParameters;
  }
}
