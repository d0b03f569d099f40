/*
 * Loads interface pictures from PNG resources and manages the entries that hold their pixels. Load
 * decodes the 1x and 2x pixmaps into entries of this picture's own, copies add references to them,
 * and GetSurface builds a drawing surface on demand. Since an entry may serve several pictures,
 * Load and Fade must part from a shared one before changing it, and must drop the surface whenever
 * its pixmap changes.
 */
#include "framework/drawing/pictures/picture.h"

#include <algorithm>
#include <cmath>

#include "framework/core/memory/block.h"
#include "framework/core/resources/icon_store.h"
#include "framework/core/resources/resource_file.h"
#include "framework/core/streams/container.h"
#include "framework/core/text/string.h"
#include "framework/drawing/pictures/planar_surfaces.h"
#include "framework/drawing/png/png_decoder.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/blend_table.h"

namespace Tarvo {

// A shared pixmap with a plain reference count, and its drawing surface once one was asked for.
struct CPicture::Entry {
  Entry() = default;
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() { DropSurface(); }

  void DropSurface() {
    if (surface != nullptr) cairo_surface_destroy(surface);
    surface = nullptr;
  }

  // The creating picture holds the first reference, so a new entry is not passed to Retain.
  std::int32_t references = 1;
  std::unique_ptr<CMemoryPixmap> pixmap;
  cairo_surface_t* surface = nullptr;
};

namespace {

template <typename E>
E* Retain(E* entry) {
  ++entry->references;
  return entry;
}

template <typename E>
void Release(E* entry) {
  // The pointer may dangle afterwards, so a caller that lives on must replace it.
  if (--entry->references == 0) delete entry;
}

bool ReadResource(CBlock& block, ResType type, const CString& name) {
  return CResourceFile().ReadNamed(block, type, name);
}

bool ReadResource(CBlock& block, ResType type, std::int32_t id) {
  return CResourceFile().Read(block, type, static_cast<std::int16_t>(id));
}

bool ReadHotSpot(ResType type, const CString& name, std::int32_t& x, std::int32_t& y) {
  return CResourceDataProvider::Instance().GetHotSpotByName(type, name, x, y);
}

bool ReadHotSpot(ResType type, std::int32_t id, std::int32_t& x, std::int32_t& y) {
  return CResourceDataProvider::Instance().GetHotSpotById(type, id, x, y);
}

// The type of key selects the ReadResource overload, by name or by id. A resource that can't be
// read gives null.
template <typename Key>
std::unique_ptr<CMemoryPixmap> DecodeResource(ResType type, const Key& key) {
  CMemoryBlock block;
  if (!ReadResource(block, type, key)) return nullptr;
  CBlockContainer container(block);
  CPNGDecoder decoder;
  return decoder.DecodeContainer(container);
}

// Plane 3 of four or plane 1 of two; none otherwise.
std::uint8_t* AlphaPlane(CMemoryPixmap& pixmap) {
  const std::int32_t planes = pixmap.GetPlaneCount();
  if (planes != 4 && planes != 2) return nullptr;
  // Planes follow one another, rowBytes x height bytes apiece: with 16-byte rows, height 10 and
  // four planes, alpha starts at byte 480.
  const std::int64_t planeBytes = static_cast<std::int64_t>(pixmap.GetRowBytes()) * pixmap.GetHeight();
  return pixmap.GetBaseAddress() + (planes - 1) * planeBytes;
}

void FadeAlpha(CMemoryPixmap& pixmap, int index) {
  std::uint8_t* alpha = AlphaPlane(pixmap);
  if (alpha == nullptr) return;
  // The index selects one table row, which then maps each old alpha to its new value; Fade keeps
  // the index within 0 to 255.
  const std::uint8_t* products = CBlendTable::Get(true) + index * CBlendTable::kSide;
  for (std::int32_t y = 0; y < pixmap.GetHeight(); ++y) {
    std::uint8_t* row = alpha + static_cast<std::int64_t>(y) * pixmap.GetRowBytes();
    for (std::int32_t x = 0; x < pixmap.GetWidth(); ++x) row[x] = products[row[x]];
  }
}

}  // namespace

CPicture::CPicture() : low_(new Entry), high_(new Entry) {}

CPicture::CPicture(const CString& name) : CPicture(kPictureResType, name) {}

// Delegating first gives Load its entries to work on. It also means the object counts as
// constructed, so the destructor releases them if Load throws.
CPicture::CPicture(ResType type, const CString& name) : CPicture() { Load(type, name); }

CPicture::CPicture(const CPicture& other) : low_(Retain(other.low_)), high_(Retain(other.high_)) {}

CPicture& CPicture::operator=(const CPicture& other) {
  // Retaining before releasing keeps self-assignment from deleting an entry whose only reference
  // is this picture's.
  Entry* low = Retain(other.low_);
  Entry* high = Retain(other.high_);
  Release(low_);
  Release(high_);
  low_ = low;
  high_ = high;
  return *this;
}

CPicture::~CPicture() {
  Release(low_);
  Release(high_);
}

CPicture CPicture::LoadById(std::int32_t id, ResType type) {
  CPicture picture;
  picture.Load(type, id);
  return picture;
}

bool CPicture::Load(ResType type, const CString& name) { return LoadBy(type, name); }

// Resource ids are 16-bit: the pixmaps and the hot spot are looked up under the same id.
bool CPicture::Load(ResType type, std::int32_t id) {
  // 70000 becomes 4464, and 40000 becomes -25536.
  return LoadBy(type, static_cast<std::int32_t>(static_cast<std::int16_t>(id)));
}

void CPicture::EmptyEntries() {
  for (Entry** entry : {&low_, &high_}) {
    // Other pictures still use a shared entry, so it is left to them untouched; an unshared one is
    // emptied and used again.
    if ((*entry)->references > 1) {
      Release(*entry);
      *entry = new Entry;
    } else {
      (*entry)->pixmap.reset();
      (*entry)->DropSurface();
    }
  }
}

template <typename Key>
bool CPicture::LoadBy(ResType type, const Key& key) {
  // The old pixels are gone from here on, even if nothing is found to replace them.
  EmptyEntries();
  const CResourceDataProvider& store = CResourceDataProvider::Instance();
  ResType lowType = type;
  // When the store has no 1x counterpart for the type, the type itself is taken as the 1x one.
  if (!store.ToLowResolutionType(type, lowType)) lowType = type;
  low_->pixmap = DecodeResource(lowType, key);
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!ReadHotSpot(lowType, key, x, y)) x = y = 0;
  hotSpot_ = CPointL{x, y};
  ResType highType = 0;
  // Looked up from lowType, not from the requested type, so the 2x pixmap belongs to the 1x type
  // just loaded.
  if (store.ToHighResolutionType(lowType, highType)) high_->pixmap = DecodeResource(highType, key);
  return IsLoaded();
}

// A picture with just a 2x pixmap counts as not loaded, though GetPixmap(true) still returns it.
bool CPicture::IsLoaded() const { return low_->pixmap != nullptr; }

const CMemoryPixmap* CPicture::GetPixmap(bool highResolution) const {
  if (highResolution && high_->pixmap != nullptr) return high_->pixmap.get();
  return low_->pixmap.get();
}

cairo_surface_t* CPicture::GetSurface(bool highResolution) const {
  Entry* entry = highResolution && high_->pixmap != nullptr ? high_ : low_;
  if (entry->pixmap == nullptr) return nullptr;
  // The entry owns the surface, so a caller that needs it beyond the next Fade or Load must take
  // its own reference. A null result isn't remembered; the next call tries again.
  if (entry->surface == nullptr) entry->surface = MakeColourSurface(*entry->pixmap, entry->pixmap->GetBounds());
  return entry->surface;
}

std::int32_t CPicture::GetWidth() const {
  if (low_->pixmap != nullptr) return low_->pixmap->GetWidth();
  // Integer division rounds down: a 2x width of 33 gives 16.
  return high_->pixmap != nullptr ? high_->pixmap->GetWidth() / 2 : 0;
}

std::int32_t CPicture::GetHeight() const {
  if (low_->pixmap != nullptr) return low_->pixmap->GetHeight();
  return high_->pixmap != nullptr ? high_->pixmap->GetHeight() / 2 : 0;
}

void CPicture::Fade(double factor) {
  // 0.5 gives 127.5 and so index 128; 1.5 is limited to 255. The upper limit comes before the
  // conversion to int, which a huge factor would overflow; negative results become 0 below.
  const int index = static_cast<int>(std::min(255.0, RoundHalfAwayFromZero(factor * 255.0)));
  for (Entry** entry : {&low_, &high_}) {
    if ((*entry)->pixmap == nullptr) continue;
    // The two entries are checked separately: a picture without a 2x pixmap gets its own 1x entry
    // here and goes on sharing the empty 2x one.
    if ((*entry)->references > 1) {
      auto copy = new Entry;
      copy->pixmap = std::make_unique<CMemoryPixmap>(*(*entry)->pixmap);
      Release(*entry);
      *entry = copy;
    }
    // A surface made earlier still has the old alpha, so it is dropped afterwards and GetSurface
    // makes a new one.
    FadeAlpha(*(*entry)->pixmap, std::max(index, 0));
    (*entry)->DropSurface();
  }
}

}  // namespace Tarvo
