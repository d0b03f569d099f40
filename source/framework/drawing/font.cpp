/*
 * Builds fonts from a family name, a theme description or a system kind, and keeps each in a
 * counted record shared by copied handles. Every constructor delegates to the one that takes a
 * colour mode, which allocates the record, and then fills in the native font, size and kind.
 * Setters detach before writing, so other handles keep their font. MakeLocalizedFont sits on top
 * of these and chooses between a changed copy of a base font and a new one.
 */
#include "framework/drawing/font.h"

#include <charconv>
#include <cstdlib>

#include "framework/core/process/process.h"
#include "framework/drawing/shared_record.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {
namespace {

using os::screen::Font;
using os::screen::FontTraits;
using os::screen::SystemFont;

constexpr const char* kDefaultText = "<default>";

// Takes the compact layout, where condensed and expanded sit one bit lower than in the style: 0x40
// is tested as 0x20 and 0x80 as 0x40. Underline, 0x04, sets no trait.
FontTraits TraitsOfCompact(std::uint16_t compact) {
  FontTraits traits;
  traits.bold = (compact & 0x01) != 0;
  traits.italic = (compact & 0x02) != 0;
  traits.condensed = (compact & 0x20) != 0;
  traits.expanded = (compact & 0x40) != 0;
  return traits;
}

Font System(SystemFont kind, bool bold = false) {
  FontTraits traits;
  traits.bold = bold;
  return Font::FromSystem(kind, traits);
}

// Combines the face of one system kind with the standard size of another.
Font SystemAtSize(SystemFont kind, SystemFont sizeOf) {
  return Font::FromSystem(kind).WithSize(os::screen::SystemFontSize(sizeOf));
}

// A size text read as an integer; 0 or less, or no number at all, becomes 1.
std::int16_t SizeFromText(const CString& text) {
  const std::string_view digits = text.View();
  int value = 0;
  // Stops at the first character that is not a digit, so "14pt" gives 14. Text that starts with a
  // space, or a number too large for int, leaves value at 0 and so ends as 1.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return static_cast<std::int16_t>(value <= 0 ? 1 : value);
}

CString Localized(const CString& key) {
  // Localize changes its string in place, so it works on a copy and the key stays as it was.
  CString text = key;
  text.Localize();
  return text;
}

}  // namespace

std::optional<Font> GetSystemFontOfKind(SystemFontKind kind) {
  // The enum has no named values, so the cases are plain numbers. Several share a font, and an
  // unlisted number gives nullopt, which the constructors turn into a default Font.
  switch (static_cast<int>(kind)) {
    case 0:
    case 5:
      return System(SystemFont::kSystem);
    case 1:
      return System(SystemFont::kSmallSystem);
    case 2:
      return System(SystemFont::kSmallSystem, true);
    case 3:
    case 6:
      return System(SystemFont::kLabel);
    case 4:
    case 8:
      return System(SystemFont::kSystem, true);
    case 7:
    case 107:
      return System(SystemFont::kMessage);
    case 100:
      return System(SystemFont::kMenuBar);
    case 101:
    case 102:
    case 103:
      return System(SystemFont::kMenu);
    case 104:
      return System(SystemFont::kTitleBar);
    case 105:
      return System(SystemFont::kControlContent);
    case 106:
      return System(SystemFont::kPalette);
    case 108:
      return SystemAtSize(SystemFont::kPalette, SystemFont::kSmallSystem);
    case 109:
      return System(SystemFont::kToolTips);
    default:
      return std::nullopt;
  }
}

// Bold and condensed, 0x41, becomes 0x01 | 0x20 = 0x21; ExpandStyle turns that back into 0x01 |
// 0x40 = 0x41.
std::uint16_t CompactStyle(std::int32_t style) {
  return static_cast<std::uint16_t>((style & 0x07) | ((style & 0xF0) >> 1));
}

std::int32_t ExpandStyle(std::uint16_t compact) { return (compact & 0x07) | ((compact & 0x78) << 1); }

// Must run after a change to color, backColor or colorMode, because ApplyTo reads the 16-bit
// colours made here.
void CFontData::Recompute() {
  color16 = ToColor16(color);
  backColor16 = ToColor16(backColor);
  blendMode = colorMode == kOpaqueTextMode ? BlendMode::kCopy : BlendMode::kNormal;
}

CFont::CFont(std::int32_t colorMode) : data_(new CFontData()) {
  data_->colorMode = colorMode;
  data_->Recompute();
}

CFont::CFont(const CString& family, std::int16_t size, std::int32_t style, std::int32_t colorMode) : CFont(colorMode) {
  // The delegated constructor has finished, so a throw here releases the record through the destructor.
  data_->family = Localized(family);
  data_->size = size;
  data_->style = style;
  data_->compactStyle = CompactStyle(style);
  // Uses the localised family and the compact style, so both must be stored before this line.
  data_->nativeFont = Font::FromFamily(data_->family.View(), TraitsOfCompact(data_->compactStyle), size);
}

CFont::CFont(const CFontSpec& spec, std::int32_t colorMode) : CFont(colorMode) {
  if (spec.kind == kNativeFontKind) {
    // Without a font in the description, the one from the delegated constructor stays, while size
    // and style still come from the description.
    if (spec.nativeFont) data_->nativeFont = *spec.nativeFont;
    data_->size = spec.size;
    data_->style = spec.style;
    data_->compactStyle = static_cast<std::uint16_t>(spec.style);
    data_->kind = kNativeFontKind;
    return;
  }
  data_->nativeFont = GetSystemFontOfKind(SystemFontKind(spec.kind)).value_or(Font());
  // For a system kind the size is read from the font found, and the size in the description is
  // ignored.
  data_->size = static_cast<std::int16_t>(data_->nativeFont.GetSize());
  data_->compactStyle = static_cast<std::uint16_t>(spec.style);
  data_->kind = static_cast<std::uint16_t>(spec.kind);
}

CFont::CFont(SystemFontKind kind, std::int32_t colorMode) : CFont(colorMode) {
  data_->nativeFont = GetSystemFontOfKind(kind).value_or(Font());
  data_->size = static_cast<std::int16_t>(data_->nativeFont.GetSize());
  data_->kind = static_cast<std::uint16_t>(kind);
}

CFont::CFont(const CFont& other) : data_(other.data_) { ++data_->referenceCount; }

CFont& CFont::operator=(const CFont& other) {
  ShareRecord(data_, other.data_);
  return *this;
}

CFont::~CFont() { Drop(); }

void CFont::Drop() { ReleaseRecord(data_); }

void CFont::Detach() {
  if (data_->referenceCount == 1) return;
  auto* copy = new CFontData();
  copy->color = data_->color;
  copy->backColor = data_->backColor;
  copy->colorMode = data_->colorMode;
  copy->nativeFont = data_->nativeFont;
  copy->style = data_->style;
  copy->size = data_->size;
  copy->compactStyle = data_->compactStyle;
  copy->kind = data_->kind;
  copy->Recompute();
  // The new record starts with a count of 1, so only the old count needs changing.
  --data_->referenceCount;
  data_ = copy;
}

void CFont::SetSize(std::int16_t size) {
  Detach();
  if (size != data_->size) {
    Font resized = data_->nativeFont.WithSize(size);
    // The recorded size changes only together with the native font; if WithSize returns an equal
    // font, the old size is kept.
    if (!(resized == data_->nativeFont)) {
      data_->size = size;
      data_->nativeFont = std::move(resized);
    }
  }
  data_->Recompute();
}

void CFont::SetColour(RGBColor color) {
  Detach();
  data_->color = color;
  data_->Recompute();
}

void CFont::ApplyTo(CSystemPort& port) const {
  CPaintState* paint = port.GetPaintState();
  if (paint == nullptr) return;
  // Text colour goes to the stroke. The fill is touched only in opaque mode, where it takes the
  // back colour.
  paint->stroke = ToRGBA(data_->color16);
  if (data_->colorMode == kOpaqueTextMode) paint->fill = ToRGBA(data_->backColor16);
}

CFont MakeLocalizedFont(const CString& familyKey, const CString& sizeKey, std::int32_t style, const CFont& base) {
  const CString family = Localized(familyKey);
  const CString size = Localized(sizeKey);
  if (family == kDefaultText) {
    // Shares the base's record until SetSize detaches it, so base itself never changes. The style
    // argument has no part here; it applies only to a named family.
    CFont font = base;
    if (!(size == kDefaultText)) font.SetSize(SizeFromText(size));
    return font;
  }
  // With a named family, a default size takes the number from base: a base of 12 gives 12 points.
  const std::int16_t points = size == kDefaultText ? base.GetSize() : SizeFromText(size);
  return CFont(family, points, style, 0);
}

void AdjustThemeFont(int kind, CFont& font) {
  // The hook receives a pointer to the caller's font, so it can change it in place.
  if (CProcess* process = GetProcess()) process->AdjustFont(kind, &font);
}

}  // namespace Tarvo
