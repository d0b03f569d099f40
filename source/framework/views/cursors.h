// The framework's mouse cursors: a cursor made from pictures of the icon store (one representation at 1x and
// another at 2x, chosen by the scale of the display when the cursor is set), the system arrow, the shared icon
// cursors that views pick when they adjust the cursor, and the spinning wait cursor of the engines.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"

namespace Tarvo {

class CPicture;
class CPixmap;

class CCursor {
 public:
  CCursor() = default;
  CCursor(const CCursor&) = delete;
  CCursor& operator=(const CCursor&) = delete;
  virtual ~CCursor() = default;

  // Makes this the current cursor.
  virtual void Set() = 0;
  // Back to the cursor's first state, shown.
  virtual void Reset() = 0;
};

// The layer's cursors behind one framework cursor: a 1x and an optional 2x representation, or the system arrow.
struct NativeCursor;

class CCustomCursor : public CCursor {
 public:
  CCustomCursor();
  ~CCustomCursor() override;

  // Nothing when there is no native cursor.
  void Set() override;
  void Reset() override {}

  bool IsEmpty() const { return native_ == nullptr; }
  bool IsBorrowed() const { return borrowed_; }
  // How many images the native cursor has (0 when empty) and the size of its 1x image.
  int CountRepresentations() const;
  CPointL GetSize() const;
  CPointL GetHotSpot() const;
  // The layer's cursor that the last Set made current (null for the arrow) and the scale of its image; 0 before
  // any Set that showed something.
  const void* GetLastShown() const { return lastShown_; }
  int GetLastShownScale() const { return lastShownScale_; }

 protected:
  // Puts a native cursor in place of the current one, releasing that unless it is borrowed.
  void Replace(NativeCursor* native, bool borrowed);
  NativeCursor* GetNative() const { return native_; }

 private:
  NativeCursor* native_ = nullptr;
  bool borrowed_ = false;
  const void* lastShown_ = nullptr;
  int lastShownScale_ = 0;
};

class CIconCursor : public CCustomCursor {
 public:
  // The cursor of an icon resource id; 26000 is the system arrow. A missing resource leaves it empty.
  explicit CIconCursor(std::int32_t id);
  // One image from the picture's 1x pixmap; an empty picture gives an empty cursor.
  CIconCursor(const CPicture& picture, std::int32_t hotX, std::int32_t hotY);

  // Both answer the new native cursor, or null.
  const NativeCursor* SetFromPixmap(const CPixmap& pixmap, const CPointL& hotSpot);
  const NativeCursor* SetFromPixmaps(const CPixmap& pixmap1x, const CPixmap& pixmap2x, const CPointL& hotSpot);
};

class CWaitCursor : public CCursor {
 public:
  // Shows the next of the eight frames; the first call after construction shows frame 0.
  void Set() override;
  // Shows frame 0.
  void Reset() override;
  std::uint32_t GetPhase() const { return phase_; }

 private:
  std::uint32_t phase_ = 7;
};

// Shows wait cursor frame n (1 to 7); any other number shows frame 0.
void SetWaitCursorFrame(std::int32_t frame);

// The shared cursors, each made at its first call and kept until the module is unloaded.
CIconCursor* IconCursor26000();
CIconCursor* IconCursor26002();
CIconCursor* IconCursor26004();
CIconCursor* IconCursor26005();
CIconCursor* IconCursor26006();
CIconCursor* IconCursor26008();
CIconCursor* IconCursor26009();
CIconCursor* IconCursor26010();
CIconCursor* IconCursor26021();
CIconCursor* IconCursor26022();
CIconCursor* IconCursor26038();
CIconCursor* IconCursor26039();
CIconCursor* IconCursor26040();
CIconCursor* IconCursor26041();
CIconCursor* IconCursor26042();
CIconCursor* IconCursor26043();
CIconCursor* IconCursor26044();
CIconCursor* IconCursor26045();
CIconCursor* IconCursor26046();
CIconCursor* IconCursor26066();
CWaitCursor* GetWaitCursor();

}  // namespace Tarvo
