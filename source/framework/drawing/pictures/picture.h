// An interface picture from the module's PNG resources: a 1x pixmap for ordinary displays and an optional 2x one,
// each in a shared entry, so that copies share pixels until one of them is faded or loaded again. A picture also
// keeps the hot spot the icon store gave it, which a copy does not take over.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/drawing/pictures/picture_types.h"

namespace Tarvo {

class CMemoryPixmap;
class CString;

class CPicture {
 public:
  CPicture();
  // Loads type 'PNGf' by name.
  explicit CPicture(const CString& name);
  CPicture(ResType type, const CString& name);
  // Shares both entries; the copy's hot spot is (0, 0).
  CPicture(const CPicture& other);
  // Shares both entries and keeps this picture's own hot spot.
  CPicture& operator=(const CPicture& other);
  ~CPicture();

  static CPicture LoadById(std::int32_t id, ResType type = kPictureResType);

  // Loads again in place; true when a 1x pixmap was found. A resource that is not PNG data throws.
  bool Load(ResType type, const CString& name);
  bool Load(ResType type, std::int32_t id);
  void Assign(const CPicture& other) { *this = other; }

  bool IsLoaded() const;
  // For high resolution the 2x pixmap when there is one, else the 1x pixmap; null when there is neither.
  const CMemoryPixmap* GetPixmap(bool highResolution) const;
  // The pixmap that GetPixmap gives, as a premultiplied surface for drawing: made on first use and kept with the
  // shared pixmap until it is faded or loaded again. Null when there is no pixmap or it has no drawable planes.
  cairo_surface_t* GetSurface(bool highResolution) const;
  // Of the 1x pixmap, else half the 2x pixmap's, else 0.
  std::int32_t GetWidth() const;
  std::int32_t GetHeight() const;
  CPointL GetSize() const { return CPointL{GetWidth(), GetHeight()}; }
  CPointL GetHotSpot() const { return hotSpot_; }

  // Multiplies the alpha plane of both pixmaps by about the factor; pixmaps without alpha stay as they are.
  void Fade(double factor);

 private:
  struct Entry;

  template <typename Key>
  bool LoadBy(ResType type, const Key& key);
  void EmptyEntries();

  Entry* low_;
  Entry* high_;
  CPointL hotSpot_{0, 0};
};

}  // namespace Tarvo
