/*
 * Makes cursors from stored PNG images, pictures or pixmaps and shows them at the scale of the
 * monitor under the pointer. A cursor object holds a NativeCursor with one or two images, and Set
 * turns the fitting image into a screen cursor on first use and reuses it afterwards. The numbered
 * shared cursors are created on first request, and the wait cursor steps through eight of them.
 */
#include "framework/views/cursors.h"

#include <cairo.h>

#include <array>
#include <memory>
#include <string>

#include "framework/core/errors/exception.h"
#include "framework/core/resources/icon_store.h"
#include "framework/core/streams/container.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/png/png_decoder.h"
#include "framework/drawing/system_look.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/pixel_operations.h"
#include "os/screen/screen.h"

namespace Tarvo {

// The images are kept, and the layer's cursor is made from them when first shown on a screen, so that a cursor
// made before the window system starts (or outlives an installed screen) still shows.
struct NativeCursor {
  // When set, the images are not used and Set gives the screen a null cursor instead.
  bool systemArrow = false;
  cairo_surface_t* image1x = nullptr;
  cairo_surface_t* image2x = nullptr;
  CPointL hotSpot;
  // The screen that the entries of made belong to; Set compares it with the current one before
  // using them.
  os::screen::Screen* madeOn = nullptr;
  // Index 0 is made from the 1x image and index 1 from the 2x image, each only when first needed.
  std::array<std::unique_ptr<os::screen::Cursor>, 2> made;

  NativeCursor() = default;
  NativeCursor(const NativeCursor&) = delete;
  NativeCursor& operator=(const NativeCursor&) = delete;
  ~NativeCursor() {
    // The struct owns its images, so whoever stores a surface here hands over its reference.
    if (image1x != nullptr) cairo_surface_destroy(image1x);
    if (image2x != nullptr) cairo_surface_destroy(image2x);
  }
};

namespace {

constexpr std::int32_t kSystemArrowId = 26000;
constexpr std::int32_t kLastWaitFrame = 7;
// Keeps the phase within 0 to 7 by masking, which works because the number of frames is a power of
// two.
constexpr std::uint32_t kWaitPhaseMask = 7;
constexpr int kCursorFormat = 0;
constexpr int k1xVariant = 0;
constexpr int k2xVariant = 1;
constexpr std::int32_t kDisplayDepth = 32;
constexpr std::int32_t kRowAlignment = 4;

// A premultiplied image of any pixmap through a 32-bit alpha-first copy; null for an empty pixmap.
cairo_surface_t* ImageOfPixmap(const CPixmap& pixmap) {
  if (pixmap.GetWidth() < 1 || pixmap.GetHeight() < 1) return nullptr;
  CMemoryPixmap argb(kDisplayDepth, pixmap.GetWidth(), pixmap.GetHeight(), 1, kRowAlignment, 0);
  InterleaveToARGB(argb, const_cast<CPixmap&>(pixmap));
  return MakeCGImage(argb);
}

// An image from PNG bytes through the framework's own decoder, or null when they do not decode.
cairo_surface_t* DecodePng(const std::uint8_t* data, std::uint64_t size) {
  CMemoryContainer container;
  container.Write(data, size);
  std::unique_ptr<CMemoryPixmap> pixmap;
  try {
    CPNGDecoder decoder;
    pixmap = decoder.DecodeContainer(container);
  } catch (const CException&) {
    // A decoder failure reported as a CException becomes null, so the caller can fall back; other
    // exceptions pass through.
    return nullptr;
  }
  return pixmap != nullptr ? ImageOfPixmap(*pixmap) : nullptr;
}

NativeCursor* MakeCursorFromIconStore(const std::string& name, int format) {
  ResourceDataProvider& store = CResourceDataProvider::Instance();
  std::uint64_t size1x = 0;
  const std::uint8_t* data1x = nullptr;
  // The 1x image is required, and without it the result is null. The 2x image and the hot spot are
  // optional: a missing one leaves the field at its default.
  if (!store.GetImageData(name, k1xVariant, format, size1x, data1x)) return nullptr;
  cairo_surface_t* image1x = DecodePng(data1x, size1x);
  if (image1x == nullptr) return nullptr;
  auto* cursor = new NativeCursor;
  cursor->image1x = image1x;
  std::uint64_t size2x = 0;
  const std::uint8_t* data2x = nullptr;
  if (store.GetImageData(name, k2xVariant, format, size2x, data2x)) cursor->image2x = DecodePng(data2x, size2x);
  std::int32_t hotX = 0;
  std::int32_t hotY = 0;
  if (store.GetHotSpot(name, hotX, hotY)) cursor->hotSpot = CPointL{hotX, hotY};
  return cursor;
}

// The monitor scale under the pointer.
int PointerScale(os::screen::Screen& screen) {
  const os::screen::Point pointer = screen.PointerLocation();
  const std::vector<os::screen::Monitor> monitors = screen.Monitors();
  // The lookup uses a rectangle of one pixel at the pointer, with fractions cut off; when no
  // monitor is found the scale counts as 1.
  const os::screen::Monitor* monitor = os::screen::MonitorFor(
      monitors, os::screen::Rect{static_cast<std::int32_t>(pointer.x), static_cast<std::int32_t>(pointer.y), 1, 1});
  return monitor != nullptr ? monitor->scale : 1;
}

}  // namespace

// CCustomCursor

CCustomCursor::CCustomCursor() = default;

CCustomCursor::~CCustomCursor() { Replace(nullptr, false); }

void CCustomCursor::Replace(NativeCursor* native, bool borrowed) {
  // An owned cursor is deleted before the new one is stored, so the argument must not be the owned
  // one already held. A borrowed cursor is only let go.
  if (native_ != nullptr && !borrowed_) delete native_;
  native_ = native;
  borrowed_ = borrowed;
}

void CCustomCursor::Set() {
  if (native_ == nullptr) return;
  os::screen::Screen& screen = os::screen::Get();
  if (native_->systemArrow) {
    screen.SetCursor(nullptr);
    lastShown_ = nullptr;
    lastShownScale_ = 1;
    return;
  }
  // Cursors made on another screen cannot be reused, so both are dropped and made again from the
  // kept images.
  if (native_->madeOn != &screen) {
    for (auto& made : native_->made) made.reset();
    native_->madeOn = &screen;
  }
  // The 2x image is chosen for any scale above 1, so a monitor of scale 3 gets it too; without a
  // 2x image the 1x one serves everywhere.
  const bool high = native_->image2x != nullptr && PointerScale(screen) > 1;
  const int index = high ? 1 : 0;
  if (native_->made[index] == nullptr) {
    os::screen::CursorImage image;
    image.image = high ? native_->image2x : native_->image1x;
    image.scale = high ? 2 : 1;
    // The same hot spot goes with either image; only the scale passed beside it differs.
    image.hotX = native_->hotSpot.x;
    image.hotY = native_->hotSpot.y;
    native_->made[index] = screen.MakeCursor(image);
  }
  screen.SetCursor(native_->made[index].get());
  lastShown_ = native_->made[index].get();
  lastShownScale_ = high ? 2 : 1;
}

int CCustomCursor::CountRepresentations() const {
  if (native_ == nullptr) return 0;
  if (native_->systemArrow) return 1;
  return native_->image2x != nullptr ? 2 : 1;
}

CPointL CCustomCursor::GetSize() const {
  // The size is that of the 1x image, even while the 2x one is shown. The system arrow has no
  // image and reports a default point.
  if (native_ == nullptr || native_->image1x == nullptr) return CPointL{};
  return CPointL{cairo_image_surface_get_width(native_->image1x), cairo_image_surface_get_height(native_->image1x)};
}

CPointL CCustomCursor::GetHotSpot() const { return native_ != nullptr ? native_->hotSpot : CPointL{}; }

// CIconCursor

CIconCursor::CIconCursor(std::int32_t id) {
  if (id == kSystemArrowId) {
    // One arrow serves all cursors with this id. It is static, so it is handed over as borrowed
    // and Replace never deletes it.
    static NativeCursor arrow;
    arrow.systemArrow = true;
    Replace(&arrow, true);
    return;
  }
  const std::string name = std::to_string(id);
  // The icon store is asked first, under the id in decimal; the picture with the same id is loaded
  // only when the store gives no usable 1x image.
  if (NativeCursor* native = MakeCursorFromIconStore(name, kCursorFormat)) {
    Replace(native, false);
    return;
  }
  const CPicture picture = CPicture::LoadById(id);
  const CMemoryPixmap* low = picture.GetPixmap(false);
  const CMemoryPixmap* high = picture.GetPixmap(true);
  // The same pixmap returned for both requests means there is no separate high version, so it is
  // used once, as the 1x image.
  if (low != nullptr && high != nullptr && high != low) {
    SetFromPixmaps(*low, *high, picture.GetHotSpot());
  } else if (low != nullptr) {
    SetFromPixmap(*low, picture.GetHotSpot());
  }
}

CIconCursor::CIconCursor(const CPicture& picture, std::int32_t hotX, std::int32_t hotY) {
  if (const CMemoryPixmap* low = picture.GetPixmap(false)) SetFromPixmap(*low, CPointL{hotX, hotY});
}

const NativeCursor* CIconCursor::SetFromPixmap(const CPixmap& pixmap, const CPointL& hotSpot) {
  // The old cursor goes first, so an empty pixmap leaves this object without one, and Set then
  // does nothing.
  Replace(nullptr, false);
  cairo_surface_t* image = ImageOfPixmap(pixmap);
  if (image == nullptr) return nullptr;
  auto* native = new NativeCursor;
  native->image1x = image;
  native->hotSpot = hotSpot;
  Replace(native, false);
  return native;
}

const NativeCursor* CIconCursor::SetFromPixmaps(const CPixmap& pixmap1x, const CPixmap& pixmap2x,
                                                const CPointL& hotSpot) {
  Replace(nullptr, false);
  cairo_surface_t* image1x = ImageOfPixmap(pixmap1x);
  if (image1x == nullptr) return nullptr;
  auto* native = new NativeCursor;
  native->image1x = image1x;
  // This may be null for an empty pixmap; the cursor then works with its 1x image alone.
  native->image2x = ImageOfPixmap(pixmap2x);
  native->hotSpot = hotSpot;
  Replace(native, false);
  return native;
}

// The wait cursor

void SetWaitCursorFrame(std::int32_t frame) {
  static constexpr CIconCursor* (*kFrames[])() = {IconCursor26038, IconCursor26039, IconCursor26040, IconCursor26041,
                                                  IconCursor26042, IconCursor26043, IconCursor26044, IconCursor26045};
  // Frames 1 to 7 are taken as they are and every other number becomes 0: frame 3 shows
  // IconCursor26041, while 8 and -1 show IconCursor26038.
  const std::int32_t shown = frame >= 1 && frame <= kLastWaitFrame ? frame : 0;
  kFrames[shown]()->Set();
}

void CWaitCursor::Set() {
  // The phase advances before it is shown, so the first Set after Reset shows frame 1. From phase
  // 7 the sum 8 is masked to 0 and the cycle restarts.
  phase_ = (phase_ + 1) & kWaitPhaseMask;
  SetWaitCursorFrame(static_cast<std::int32_t>(phase_));
}

void CWaitCursor::Reset() {
  phase_ = 0;
  SetWaitCursorFrame(0);
}

// The shared cursors

#define LV_ICON_CURSOR(id)         \
  CIconCursor* IconCursor##id() {  \
    static CIconCursor cursor(id); \
    return &cursor;                \
  }

// Each function keeps its cursor in a local static, so it is built on the first call and later
// calls return the same pointer, which the caller must not delete.
LV_ICON_CURSOR(26000)
LV_ICON_CURSOR(26002)
LV_ICON_CURSOR(26004)
LV_ICON_CURSOR(26005)
LV_ICON_CURSOR(26006)
LV_ICON_CURSOR(26008)
LV_ICON_CURSOR(26009)
LV_ICON_CURSOR(26010)
LV_ICON_CURSOR(26021)
LV_ICON_CURSOR(26022)
LV_ICON_CURSOR(26038)
LV_ICON_CURSOR(26039)
LV_ICON_CURSOR(26040)
LV_ICON_CURSOR(26041)
LV_ICON_CURSOR(26042)
LV_ICON_CURSOR(26043)
LV_ICON_CURSOR(26044)
LV_ICON_CURSOR(26045)
LV_ICON_CURSOR(26046)
LV_ICON_CURSOR(26066)

#undef LV_ICON_CURSOR

CWaitCursor* GetWaitCursor() {
  // All callers share this one object and so its phase: each Set continues the animation from
  // where the last caller left it.
  static CWaitCursor cursor;
  return &cursor;
}

}  // namespace Tarvo
