// Readers of attributes that name things of the look: fonts by their kFont_ kind, picture sets by name or
// resource id, and colours given as three channels.
#pragma once

#include <cstdint>

#include "framework/drawing/font.h"
#include "framework/drawing/pictures/picture_set.h"

namespace Tarvo {

class CBuildContext;

// A given integer is a font kind: the look's font of that kind (the system font for 0 and unknown kinds).
CFont ReadFontAttribute(const CBuildContext& context, const char* name, const CFont& defaultFont);
// Default the look's UI font.
CFont ReadTextFont(const CBuildContext& context);
CFont ReadLabelFont(const CBuildContext& context);
CFont ReadControlFont(const CBuildContext& context);
CFont ReadPushButtonFont(const CBuildContext& context);
// Default the look's bold UI font.
CFont ReadBoldLabelFont(const CBuildContext& context);
// "control_font" first, then "menu_font" or "menu_bar_font" in its place.
CFont ReadMenuFont(const CBuildContext& context);
CFont ReadMenuBarFont(const CBuildContext& context);

// A non-empty text loads the set by that name, an integer other than the unset one by resource id (a signed
// 16-bit number); an unset integer leaves the set as it was. False when the name is not defined.
bool FindIconAttribute(const CBuildContext& context, const char* name, CPictureSet& inOut);
// A new set filled as above; empty when the name is not defined.
CPictureSet ReadIconAttribute(const CBuildContext& context, const char* name);
CPictureSet ReadIcon(const CBuildContext& context);

// 0x00RRGGBB: each channel replaced by the first given of its three names (color1_r, color1_c, color1_h for red,
// and so on), clamped to 0...255; the top byte stays the default's.
std::uint32_t ReadColor1(const CBuildContext& context, std::uint32_t defaultColor);
std::uint32_t ReadColor2(const CBuildContext& context, std::uint32_t defaultColor);

}  // namespace Tarvo
