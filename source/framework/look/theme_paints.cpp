// The theme's brushes and pens: solid paints of theme colours, fixed black, white and inverting ones, the dither
// pattern, and copies that share another entry's record. A paint of a colour takes that colour's current value
// through its getter, so it follows the brightness level.
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

// The bytes 0xAA and 0x55 alternate and are each other's complement, so exactly half of the 64
// bits are set.
constexpr PaintPattern kDitherPattern = 0xAA55AA55AA55AA55;

// Reads the word once, at creation, so the pointer must not be null and a brush made earlier does
// not follow a later change of colour. The caller owns the new brush.
CBrush* SolidBrush(const std::uint32_t* color) { return new CBrush(*color, kCopyTransfer); }
// Takes a literal colour and never asks the theme, so the result is the same at every brightness
// level.
CBrush* FixedBrush(RGBColor color, std::int32_t mode) { return new CBrush(color, mode); }
// Allocates a separate CBrush for the caller through the copy constructor; the source pointer must
// not be null.
CBrush* Copy(const CBrush* brush) { return new CBrush(*brush); }

// Passes -1 as the third argument, where the fixed black and white pens pass 1, so the two forms
// are not interchangeable.
CPen* UnitPen(const std::uint32_t* color) { return new CPen(*color, 1, -1, kCopyTransfer); }
// The pen counterpart of the brush overload, selected by the pointer's type.
CPen* Copy(const CPen* pen) { return new CPen(*pen); }

// Sets only the bits and leaves the pattern's other state as its default constructor made it.
CPaintPattern Dither() {
  CPaintPattern pattern;
  pattern.pattern = kDitherPattern;
  return pattern;
}

}  // namespace

CBrush* CDrawTools::MakeBrush00() { return FixedBrush(0x000000, kCopyTransfer); }
CBrush* CDrawTools::MakeBrush01() { return FixedBrush(0xFFFFFF, kCopyTransfer); }
CBrush* CDrawTools::MakeBrush02() { return new CBrush(kInvertTransfer); }
CBrush* CDrawTools::MakeBrush03() { return new CBrush(Dither(), kInvertTransfer); }
// Brushes 4 to 15 take colours 0 to 11 in order, so the colour number is the brush number less 4.
CBrush* CDrawTools::MakeBrush04() { return SolidBrush(GetColor00()); }
CBrush* CDrawTools::MakeBrush05() { return SolidBrush(GetColor01()); }
CBrush* CDrawTools::MakeBrush06() { return SolidBrush(GetColor02()); }
CBrush* CDrawTools::MakeBrush07() { return SolidBrush(GetColor03()); }
CBrush* CDrawTools::MakeBrush08() { return SolidBrush(GetColor04()); }
CBrush* CDrawTools::MakeBrush09() { return SolidBrush(GetColor05()); }
CBrush* CDrawTools::MakeBrush10() { return SolidBrush(GetColor06()); }
CBrush* CDrawTools::MakeBrush11() { return SolidBrush(GetColor07()); }
CBrush* CDrawTools::MakeBrush12() { return SolidBrush(GetColor08()); }
CBrush* CDrawTools::MakeBrush13() { return SolidBrush(GetColor09()); }
CBrush* CDrawTools::MakeBrush14() { return SolidBrush(GetColor10()); }
CBrush* CDrawTools::MakeBrush15() { return SolidBrush(GetColor11()); }
// Brushes 16 to 18 copy brushes 4 to 6, and so show colours 0 to 2.
CBrush* CDrawTools::MakeBrush16() { return Copy(GetBrush04()); }
CBrush* CDrawTools::MakeBrush17() { return Copy(GetBrush05()); }
CBrush* CDrawTools::MakeBrush18() { return Copy(GetBrush06()); }
// Colour 13 is itself a copy of colour 56, so this brush and brush 31 have the same source value.
CBrush* CDrawTools::MakeBrush19() { return SolidBrush(GetColor13()); }
CBrush* CDrawTools::MakeBrush20() { return SolidBrush(GetColor14()); }
// From here the numbers follow no offset: brushes 21 and 23 share colour 21, while 22, 24 and 26
// share colour 20.
CBrush* CDrawTools::MakeBrush21() { return SolidBrush(GetColor21()); }
CBrush* CDrawTools::MakeBrush22() { return SolidBrush(GetColor20()); }
CBrush* CDrawTools::MakeBrush23() { return SolidBrush(GetColor21()); }
CBrush* CDrawTools::MakeBrush24() { return SolidBrush(GetColor20()); }
CBrush* CDrawTools::MakeBrush25() { return SolidBrush(GetColor19()); }
CBrush* CDrawTools::MakeBrush26() { return SolidBrush(GetColor20()); }
CBrush* CDrawTools::MakeBrush27() { return SolidBrush(GetColor15()); }
CBrush* CDrawTools::MakeBrush28() { return SolidBrush(GetColor16()); }
CBrush* CDrawTools::MakeBrush29() { return SolidBrush(GetColor17()); }
CBrush* CDrawTools::MakeBrush30() { return SolidBrush(GetColor18()); }
CBrush* CDrawTools::MakeBrush31() { return SolidBrush(GetColor56()); }

CPen* CDrawTools::MakePen00() { return new CPen(0x000000, 1, 1, kCopyTransfer); }
CPen* CDrawTools::MakePen01() { return new CPen(0xFFFFFF, 1, 1, kCopyTransfer); }
CPen* CDrawTools::MakePen02() { return new CPen(1, 1, kInvertTransfer); }
CPen* CDrawTools::MakePen03() { return new CPen(Dither(), 1, 1, kInvertTransfer); }
// Pens 4 to 15 use the same offset of 4 as the brushes, so a pen and a brush of one number share a
// colour there.
CPen* CDrawTools::MakePen04() { return UnitPen(GetColor00()); }
CPen* CDrawTools::MakePen05() { return UnitPen(GetColor01()); }
CPen* CDrawTools::MakePen06() { return UnitPen(GetColor02()); }
CPen* CDrawTools::MakePen07() { return UnitPen(GetColor03()); }
CPen* CDrawTools::MakePen08() { return UnitPen(GetColor04()); }
CPen* CDrawTools::MakePen09() { return UnitPen(GetColor05()); }
CPen* CDrawTools::MakePen10() { return UnitPen(GetColor06()); }
CPen* CDrawTools::MakePen11() { return UnitPen(GetColor07()); }
CPen* CDrawTools::MakePen12() { return UnitPen(GetColor08()); }
CPen* CDrawTools::MakePen13() { return UnitPen(GetColor09()); }
CPen* CDrawTools::MakePen14() { return UnitPen(GetColor10()); }
CPen* CDrawTools::MakePen15() { return UnitPen(GetColor11()); }
// Built from kThemePaint and not from a colour word, so no colour getter runs here.
CPen* CDrawTools::MakePen16() { return new CPen(kThemePaint, 5, 0, 1, 1, kCopyTransfer); }
CPen* CDrawTools::MakePen17() { return Copy(GetPen05()); }
CPen* CDrawTools::MakePen18() { return Copy(GetPen06()); }
CPen* CDrawTools::MakePen19() { return UnitPen(GetColor13()); }
CPen* CDrawTools::MakePen20() { return UnitPen(GetColor14()); }
// The pairing with the brushes ends here: pen 21 takes colour 19, brush 21 takes colour 21.
CPen* CDrawTools::MakePen21() { return UnitPen(GetColor19()); }
// Resolves in two steps, through pen 21 to colour 19.
CPen* CDrawTools::MakePen22() { return Copy(GetPen21()); }
// Pens 23, 25 and 26 copy pen 11, whose colour 7 is white at every level.
CPen* CDrawTools::MakePen23() { return Copy(GetPen11()); }
CPen* CDrawTools::MakePen24() { return Copy(GetPen09()); }
CPen* CDrawTools::MakePen25() { return Copy(GetPen11()); }
CPen* CDrawTools::MakePen26() { return Copy(GetPen11()); }

}  // namespace Tarvo
