// CFont, the framework's font: a handle to a shared, reference-counted record of a screen font with the colours
// and style that text is drawn with, copied on write. Also the system fonts by kind, the description from which
// the theme makes its fonts, and the font made from localised family and size texts.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/text/string.h"
#include "framework/drawing/paint.h"
#include "os/screen/font.h"

namespace Tarvo {

class CSystemPort;

// Style bits of a font.
inline constexpr std::int32_t kBoldStyle = 0x01;
inline constexpr std::int32_t kItalicStyle = 0x02;
inline constexpr std::int32_t kUnderlineStyle = 0x04;
inline constexpr std::int32_t kCondensedStyle = 0x40;
inline constexpr std::int32_t kExpandedStyle = 0x80;

// The kind of a font made from a native font or a family rather than a system kind.
inline constexpr std::uint16_t kNativeFontKind = 200;

// Colour mode 1 draws text opaque over the back colour; every other mode leaves what is below.
inline constexpr std::int32_t kOpaqueTextMode = 1;

// A system font kind as the look numbers them (0 system, 1 small system, 4 bold system, 100 menu bar, ...).
enum class SystemFontKind : std::uint16_t {};

// The screen font of a system kind; none for a number that names none.
std::optional<os::screen::Font> GetSystemFontOfKind(SystemFontKind kind);

// Bits 0x10-0x80 move down one place; 0x08 is dropped. GetStyle reverses it.
std::uint16_t CompactStyle(std::int32_t style);
std::int32_t ExpandStyle(std::uint16_t compact);

struct CFontData {
  std::int32_t referenceCount = 1;
  RGBColor color = kBlackColor;
  RGBColor backColor = kWhiteColor;
  std::int32_t colorMode = 0;
  os::screen::Font nativeFont;
  std::int32_t style = 0;
  std::int16_t size = 12;
  std::uint16_t compactStyle = 0;
  std::uint16_t kind = kNativeFontKind;
  RGBColor16 color16;
  RGBColor16 backColor16;
  BlendMode blendMode = BlendMode::kNormal;
  CString family;

  void Recompute();
};

// How the theme describes one of its fonts: a system kind, or kind 200 with a font of its own.
struct CFontSpec {
  std::int32_t kind = kNativeFontKind;
  std::optional<os::screen::Font> nativeFont;
  std::int16_t size = 0;
  std::int16_t style = 0;
  std::int16_t extra = 0;
};

class CFont {
 public:
  // The system font at the system size, black on white; its size field says 12 whatever the native size.
  explicit CFont(std::int32_t colorMode = 0);
  // The family text is localised first; a family the machine lacks gives the system font of that size.
  CFont(const CString& family, std::int16_t size, std::int32_t style, std::int32_t colorMode);
  CFont(const CFontSpec& spec, std::int32_t colorMode);
  // The system font of the kind, or the system font at the system size for a kind that names none.
  CFont(SystemFontKind kind, std::int32_t colorMode);
  CFont(const CFont& other);
  CFont& operator=(const CFont& other);
  ~CFont();

  std::int16_t GetSize() const { return data_->size; }
  std::int32_t GetStyle() const { return ExpandStyle(data_->compactStyle); }
  RGBColor GetColour() const { return data_->color; }
  std::uint16_t GetKind() const { return data_->kind; }
  const os::screen::Font& GetNativeFont() const { return data_->nativeFont; }
  const CFontData& GetData() const { return *data_; }
  bool SharesRecordWith(const CFont& other) const { return data_ == other.data_; }

  // Both detach a shared record first.
  void SetSize(std::int16_t size);
  void SetColour(RGBColor color);

  // The font becomes the text paint of the port's current drawing.
  void ApplyTo(CSystemPort& port) const;

 private:
  void Detach();
  void Drop();

  CFontData* data_;
};

// Both keys are localised; "<default>" keeps the base font's family or size. A size of 0 or less becomes 1.
CFont MakeLocalizedFont(const CString& familyKey, const CString& sizeKey, std::int32_t style, const CFont& base);

// Offers a theme font to the process's font hook; nothing without a process.
void AdjustThemeFont(int kind, CFont& font);

}  // namespace Tarvo
