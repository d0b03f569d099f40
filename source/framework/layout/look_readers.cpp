/*
 * Turns attributes of the view being built into fonts, picture sets and colours. Fonts and colours
 * go through FindIntAttribute and fall back to a default from the caller or the current draw
 * tools. Icons need the variable itself, since it may hold either a text or a number, so they look
 * it up in the generator's current view scope.
 */
#include "framework/layout/look_readers.h"

#include <algorithm>
#include <cstring>

#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/expression_scope.h"
#include "framework/layout/ora_generator.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {

namespace {

// Asks the draw tools on every call, so they must exist by the time a font is read, even if the
// attribute then replaces this default.
CFont UIFont() { return *GetDrawTools()->GetFontUI(); }

CFont BoldUIFont() { return *GetDrawTools()->GetFontUIStyle1(); }

// Null stands alike for no generator, no current view scope and an undefined name; callers cannot
// tell these apart.
const CScopeVariable* Lookup(const CBuildContext& context, const char* name) {
  if (context.generator == nullptr) return nullptr;
  const CExpressionScope* scope = context.generator->GetCurrentViewScope();
  return scope != nullptr ? scope->FindVariable(name, std::strlen(name)) : nullptr;
}

// The names are alternatives for one byte of the colour, tried in order; shift is the position of
// that byte.
struct Channel {
  const char* names[3];
  int shift;
};

std::uint32_t ReadColor(const CBuildContext& context, const Channel (&channels)[3], std::uint32_t color) {
  for (const Channel& channel : channels) {
    for (const char* name : channel.names) {
      std::int32_t value = 0;
      if (!FindIntAttribute(context, name, value)) continue;
      // Clamped before the cast, so -5 becomes 0 and 300 becomes 255 instead of spilling into
      // other channels.
      const auto byte = static_cast<std::uint32_t>(std::clamp(value, 0, 255));
      // Only this channel's byte changes: 0x00102030 with a green of 255 becomes 0x0010FF30.
      color = (color & ~(0xFFu << channel.shift)) | (byte << channel.shift);
      // Leaves the names of this channel only; the next channel is still read.
      break;
    }
  }
  return color;
}

// Values given under the c, m, y or h, s, v names are stored as they are, without conversion to
// red, green and blue.
constexpr Channel kColor1[3] = {
    {{"color1_r", "color1_c", "color1_h"}, 16},
    {{"color1_g", "color1_m", "color1_s"}, 8},
    {{"color1_b", "color1_y", "color1_v"}, 0},
};

constexpr Channel kColor2[3] = {
    {{"color2_r", "color2_c", "color2_h"}, 16},
    {{"color2_g", "color2_m", "color2_s"}, 8},
    {{"color2_b", "color2_y", "color2_v"}, 0},
};

}  // namespace

CFont ReadFontAttribute(const CBuildContext& context, const char* name, const CFont& defaultFont) {
  std::int32_t kind = 0;
  if (FindIntAttribute(context, name, kind)) return GetLookFont(kind);
  return defaultFont;
}

CFont ReadTextFont(const CBuildContext& context) { return ReadFontAttribute(context, "text_font", UIFont()); }

CFont ReadLabelFont(const CBuildContext& context) { return ReadFontAttribute(context, "label_font", UIFont()); }

CFont ReadControlFont(const CBuildContext& context) { return ReadFontAttribute(context, "control_font", UIFont()); }

CFont ReadPushButtonFont(const CBuildContext& context) {
  return ReadFontAttribute(context, "push_button_font", UIFont());
}

CFont ReadBoldLabelFont(const CBuildContext& context) {
  return ReadFontAttribute(context, "bold_label_font", BoldUIFont());
}

// The control font is worked out first, as it is the default passed on; "menu_font" then overrides
// it.
CFont ReadMenuFont(const CBuildContext& context) {
  return ReadFontAttribute(context, "menu_font", ReadControlFont(context));
}

CFont ReadMenuBarFont(const CBuildContext& context) {
  return ReadFontAttribute(context, "menu_bar_font", ReadControlFont(context));
}

bool FindIconAttribute(const CBuildContext& context, const char* name, CPictureSet& inOut) {
  const CScopeVariable* variable = Lookup(context, name);
  if (variable == nullptr) return false;
  if (variable->text[0] != '\0') {
    CString pictureName;
    pictureName.SetUtf8(variable->text);
    inOut.LoadByNameUnique(pictureName);
  } else if (variable->integer != kUnsetValue) {
    // Keeps the low 16 bits as a signed number, so 40000 becomes -25536.
    inOut.LoadById(
        static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(variable->integer))));
  }
  // Tells that the name is defined, not that a picture was loaded.
  return true;
}

CPictureSet ReadIconAttribute(const CBuildContext& context, const char* name) {
  CPictureSet set = CPictureSet::Create();
  FindIconAttribute(context, name, set);
  return set;
}

CPictureSet ReadIcon(const CBuildContext& context) { return ReadIconAttribute(context, "icon"); }

std::uint32_t ReadColor1(const CBuildContext& context, std::uint32_t defaultColor) {
  return ReadColor(context, kColor1, defaultColor);
}

std::uint32_t ReadColor2(const CBuildContext& context, std::uint32_t defaultColor) {
  return ReadColor(context, kColor2, defaultColor);
}

}  // namespace Tarvo
