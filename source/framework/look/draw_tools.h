// CDrawTools, the look's theme service: one object for the life of a plug-in object that hands out the colours,
// brushes, pens, fonts and interface pictures every view draws with. Nothing is made before it is asked for; an
// entry that depends on the interface brightness is made again the first time it is asked for after the level has
// changed, so a pointer from a getter is good until that entry is made again or the service ends. Fonts never
// depend on the level. The creators are virtual so that a look can be replaced.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/core/geometry/rect.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/pen.h"
#include "framework/look/skin_images.h"

namespace Tarvo {

// A forward declaration is enough for the scratch image pointers below, and it keeps image.h out
// of this header. In exchange, code that destroys a std::unique_ptr<CImage> must see the whole
// class, which is why the destructor is only declared here; an inline one would not compile for a
// file that includes just this header.
class CImage;

// The counts size the arrays at the end of the class, and the getters below use fixed slot numbers
// up to count - 1, so GetColor64 takes the last of 65 slots. A new entry needs its creator, its
// getter and a higher count together.
inline constexpr int kThemeColorCount = 65;
inline constexpr int kThemeBrushCount = 32;
inline constexpr int kThemePenCount = 27;
// Two fonts stand alone (system and application), and five sizes come in a plain form and three
// styles: 2 + 5 * 4 = 22.
inline constexpr int kThemeFontCount = 22;
// Must equal kSkinImageCount, because a SkinImage value is used directly as the slot in images_:
// 21 single pictures and 100 state sets make 121.
inline constexpr int kThemeImageCount = 121;

// The level that entries start at, and that a process without a level of its own reports.
inline constexpr std::int32_t kDefaultBrightnessLevel = 2;
// An interface lightness below this is a dark interface, which some pictures and greys follow.
inline constexpr double kDarkInterfaceLightness = 0.47;

// An entry has three parts: a slot in one of the private arrays, a virtual creator and a
// non-virtual getter. A derived look overrides creators only, so the caching, the level check and
// the ownership stay the same whatever it draws with.
class CDrawTools {
 public:
  CDrawTools();
  // Deleting the copy operations also keeps the compiler from supplying moves, so the object stays
  // where it was made and stays the one owner of what its getters have handed out.
  CDrawTools(const CDrawTools&) = delete;
  CDrawTools& operator=(const CDrawTools&) = delete;
  // Virtual, so that a derived look can be deleted through a CDrawTools pointer.
  virtual ~CDrawTools();

  // Each creator returns a new object that the caller owns.
  virtual std::uint32_t* MakeColor00();
  // The getters put the result in a std::unique_ptr with the default deleter, so an override must
  // return something made with plain new, even for a single colour value, and not the address of a
  // static or a member. A direct call bypasses the slot and leaves the caller with a separate
  // object to delete.
  virtual std::uint32_t* MakeColor01();
  virtual std::uint32_t* MakeColor02();
  virtual std::uint32_t* MakeColor03();
  virtual std::uint32_t* MakeColor04();
  virtual std::uint32_t* MakeColor05();
  virtual std::uint32_t* MakeColor06();
  virtual std::uint32_t* MakeColor07();
  virtual std::uint32_t* MakeColor08();
  virtual std::uint32_t* MakeColor09();
  virtual std::uint32_t* MakeColor10();
  virtual std::uint32_t* MakeColor11();
  virtual std::uint32_t* MakeColor12();
  virtual std::uint32_t* MakeColor13();
  virtual std::uint32_t* MakeColor14();
  virtual std::uint32_t* MakeColor15();
  virtual std::uint32_t* MakeColor16();
  virtual std::uint32_t* MakeColor17();
  virtual std::uint32_t* MakeColor18();
  virtual std::uint32_t* MakeColor19();
  virtual std::uint32_t* MakeColor20();
  virtual std::uint32_t* MakeColor21();
  virtual std::uint32_t* MakeColor22();
  virtual std::uint32_t* MakeColor23();
  virtual std::uint32_t* MakeColor24();
  virtual std::uint32_t* MakeColor25();
  virtual std::uint32_t* MakeColor26();
  virtual std::uint32_t* MakeColor27();
  virtual std::uint32_t* MakeColor28();
  virtual std::uint32_t* MakeColor29();
  virtual std::uint32_t* MakeColor30();
  virtual std::uint32_t* MakeColor31();
  virtual std::uint32_t* MakeColor32();
  virtual std::uint32_t* MakeColor33();
  virtual std::uint32_t* MakeColor34();
  virtual std::uint32_t* MakeColor35();
  virtual std::uint32_t* MakeColor36();
  virtual std::uint32_t* MakeColor37();
  virtual std::uint32_t* MakeColor38();
  virtual std::uint32_t* MakeColor39();
  virtual std::uint32_t* MakeColor40();
  virtual std::uint32_t* MakeColor41();
  virtual std::uint32_t* MakeColor42();
  virtual std::uint32_t* MakeColor43();
  virtual std::uint32_t* MakeColor44();
  virtual std::uint32_t* MakeColor45();
  virtual std::uint32_t* MakeColor46();
  virtual std::uint32_t* MakeColor47();
  virtual std::uint32_t* MakeColor48();
  virtual std::uint32_t* MakeColor49();
  virtual std::uint32_t* MakeColor50();
  virtual std::uint32_t* MakeColor51();
  virtual std::uint32_t* MakeColor52();
  virtual std::uint32_t* MakeColor53();
  virtual std::uint32_t* MakeColor54();
  virtual std::uint32_t* MakeColor55();
  virtual std::uint32_t* MakeColor56();
  virtual std::uint32_t* MakeColor57();
  virtual std::uint32_t* MakeColor58();
  virtual std::uint32_t* MakeColor59();
  virtual std::uint32_t* MakeColor60();
  virtual std::uint32_t* MakeColor61();
  virtual std::uint32_t* MakeColor62();
  virtual std::uint32_t* MakeColor63();
  virtual std::uint32_t* MakeColor64();
  // A brush creator runs again after a level change, so an override may read the level and choose
  // by it. It must not ask for its own entry through the getter: the slot is filled only after the
  // creator returns, so that call would start the creator again without end.
  virtual CBrush* MakeBrush00();
  virtual CBrush* MakeBrush01();
  virtual CBrush* MakeBrush02();
  virtual CBrush* MakeBrush03();
  virtual CBrush* MakeBrush04();
  virtual CBrush* MakeBrush05();
  virtual CBrush* MakeBrush06();
  virtual CBrush* MakeBrush07();
  virtual CBrush* MakeBrush08();
  virtual CBrush* MakeBrush09();
  virtual CBrush* MakeBrush10();
  virtual CBrush* MakeBrush11();
  virtual CBrush* MakeBrush12();
  virtual CBrush* MakeBrush13();
  virtual CBrush* MakeBrush14();
  virtual CBrush* MakeBrush15();
  virtual CBrush* MakeBrush16();
  virtual CBrush* MakeBrush17();
  virtual CBrush* MakeBrush18();
  virtual CBrush* MakeBrush19();
  virtual CBrush* MakeBrush20();
  virtual CBrush* MakeBrush21();
  virtual CBrush* MakeBrush22();
  virtual CBrush* MakeBrush23();
  virtual CBrush* MakeBrush24();
  virtual CBrush* MakeBrush25();
  virtual CBrush* MakeBrush26();
  virtual CBrush* MakeBrush27();
  virtual CBrush* MakeBrush28();
  virtual CBrush* MakeBrush29();
  virtual CBrush* MakeBrush30();
  virtual CBrush* MakeBrush31();
  virtual CPen* MakePen00();
  virtual CPen* MakePen01();
  virtual CPen* MakePen02();
  virtual CPen* MakePen03();
  virtual CPen* MakePen04();
  virtual CPen* MakePen05();
  virtual CPen* MakePen06();
  virtual CPen* MakePen07();
  virtual CPen* MakePen08();
  virtual CPen* MakePen09();
  virtual CPen* MakePen10();
  virtual CPen* MakePen11();
  virtual CPen* MakePen12();
  virtual CPen* MakePen13();
  virtual CPen* MakePen14();
  virtual CPen* MakePen15();
  virtual CPen* MakePen16();
  virtual CPen* MakePen17();
  virtual CPen* MakePen18();
  virtual CPen* MakePen19();
  virtual CPen* MakePen20();
  virtual CPen* MakePen21();
  virtual CPen* MakePen22();
  virtual CPen* MakePen23();
  virtual CPen* MakePen24();
  virtual CPen* MakePen25();
  virtual CPen* MakePen26();
  // The font creators are reached through MakeOnce, which has no level check. An override that
  // chose its font by the brightness level would keep the choice made at the first request.
  virtual CFont* MakeFontSystem();
  virtual CFont* MakeFontApplication();
  virtual CFont* MakeFontUI();
  virtual CFont* MakeFontUIStyle1();
  virtual CFont* MakeFontUIStyle2();
  virtual CFont* MakeFontUIStyle3();
  virtual CFont* MakeFontUILarge();
  virtual CFont* MakeFontUILargeStyle1();
  virtual CFont* MakeFontUILargeStyle2();
  virtual CFont* MakeFontUILargeStyle3();
  virtual CFont* MakeFontUIMedium();
  virtual CFont* MakeFontUIMediumStyle1();
  virtual CFont* MakeFontUIMediumStyle2();
  virtual CFont* MakeFontUIMediumStyle3();
  virtual CFont* MakeFontUISmall();
  virtual CFont* MakeFontUISmallStyle1();
  virtual CFont* MakeFontUISmallStyle2();
  virtual CFont* MakeFontUISmallStyle3();
  virtual CFont* MakeFontUIMicro();
  virtual CFont* MakeFontUIMicroStyle1();
  virtual CFont* MakeFontUIMicroStyle2();
  virtual CFont* MakeFontUIMicroStyle3();

  // Colour values are 0xTTRRGGBB, the transparency byte on top (0 opaque).
  const std::uint32_t* GetColor00() { return Refresh(colors_[0], &CDrawTools::MakeColor00); }
  // The creator is passed as a pointer to a virtual member, and a call through such a pointer
  // still dispatches virtually. Naming CDrawTools::MakeColor01 here therefore runs a derived
  // look's override if there is one. Slot and creator numbers must agree, or two getters would
  // share a slot or an entry would get another's value.
  const std::uint32_t* GetColor01() { return Refresh(colors_[1], &CDrawTools::MakeColor01); }
  const std::uint32_t* GetColor02() { return Refresh(colors_[2], &CDrawTools::MakeColor02); }
  const std::uint32_t* GetColor03() { return Refresh(colors_[3], &CDrawTools::MakeColor03); }
  const std::uint32_t* GetColor04() { return Refresh(colors_[4], &CDrawTools::MakeColor04); }
  const std::uint32_t* GetColor05() { return Refresh(colors_[5], &CDrawTools::MakeColor05); }
  const std::uint32_t* GetColor06() { return Refresh(colors_[6], &CDrawTools::MakeColor06); }
  const std::uint32_t* GetColor07() { return Refresh(colors_[7], &CDrawTools::MakeColor07); }
  const std::uint32_t* GetColor08() { return Refresh(colors_[8], &CDrawTools::MakeColor08); }
  const std::uint32_t* GetColor09() { return Refresh(colors_[9], &CDrawTools::MakeColor09); }
  const std::uint32_t* GetColor10() { return Refresh(colors_[10], &CDrawTools::MakeColor10); }
  const std::uint32_t* GetColor11() { return Refresh(colors_[11], &CDrawTools::MakeColor11); }
  const std::uint32_t* GetColor12() { return Refresh(colors_[12], &CDrawTools::MakeColor12); }
  const std::uint32_t* GetColor13() { return Refresh(colors_[13], &CDrawTools::MakeColor13); }
  const std::uint32_t* GetColor14() { return Refresh(colors_[14], &CDrawTools::MakeColor14); }
  const std::uint32_t* GetColor15() { return Refresh(colors_[15], &CDrawTools::MakeColor15); }
  const std::uint32_t* GetColor16() { return Refresh(colors_[16], &CDrawTools::MakeColor16); }
  const std::uint32_t* GetColor17() { return Refresh(colors_[17], &CDrawTools::MakeColor17); }
  const std::uint32_t* GetColor18() { return Refresh(colors_[18], &CDrawTools::MakeColor18); }
  const std::uint32_t* GetColor19() { return Refresh(colors_[19], &CDrawTools::MakeColor19); }
  const std::uint32_t* GetColor20() { return Refresh(colors_[20], &CDrawTools::MakeColor20); }
  const std::uint32_t* GetColor21() { return Refresh(colors_[21], &CDrawTools::MakeColor21); }
  const std::uint32_t* GetColor22() { return Refresh(colors_[22], &CDrawTools::MakeColor22); }
  const std::uint32_t* GetColor23() { return Refresh(colors_[23], &CDrawTools::MakeColor23); }
  const std::uint32_t* GetColor24() { return Refresh(colors_[24], &CDrawTools::MakeColor24); }
  const std::uint32_t* GetColor25() { return Refresh(colors_[25], &CDrawTools::MakeColor25); }
  const std::uint32_t* GetColor26() { return Refresh(colors_[26], &CDrawTools::MakeColor26); }
  const std::uint32_t* GetColor27() { return Refresh(colors_[27], &CDrawTools::MakeColor27); }
  const std::uint32_t* GetColor28() { return Refresh(colors_[28], &CDrawTools::MakeColor28); }
  const std::uint32_t* GetColor29() { return Refresh(colors_[29], &CDrawTools::MakeColor29); }
  const std::uint32_t* GetColor30() { return Refresh(colors_[30], &CDrawTools::MakeColor30); }
  const std::uint32_t* GetColor31() { return Refresh(colors_[31], &CDrawTools::MakeColor31); }
  const std::uint32_t* GetColor32() { return Refresh(colors_[32], &CDrawTools::MakeColor32); }
  const std::uint32_t* GetColor33() { return Refresh(colors_[33], &CDrawTools::MakeColor33); }
  const std::uint32_t* GetColor34() { return Refresh(colors_[34], &CDrawTools::MakeColor34); }
  const std::uint32_t* GetColor35() { return Refresh(colors_[35], &CDrawTools::MakeColor35); }
  const std::uint32_t* GetColor36() { return Refresh(colors_[36], &CDrawTools::MakeColor36); }
  const std::uint32_t* GetColor37() { return Refresh(colors_[37], &CDrawTools::MakeColor37); }
  const std::uint32_t* GetColor38() { return Refresh(colors_[38], &CDrawTools::MakeColor38); }
  const std::uint32_t* GetColor39() { return Refresh(colors_[39], &CDrawTools::MakeColor39); }
  const std::uint32_t* GetColor40() { return Refresh(colors_[40], &CDrawTools::MakeColor40); }
  const std::uint32_t* GetColor41() { return Refresh(colors_[41], &CDrawTools::MakeColor41); }
  const std::uint32_t* GetColor42() { return Refresh(colors_[42], &CDrawTools::MakeColor42); }
  const std::uint32_t* GetColor43() { return Refresh(colors_[43], &CDrawTools::MakeColor43); }
  const std::uint32_t* GetColor44() { return Refresh(colors_[44], &CDrawTools::MakeColor44); }
  const std::uint32_t* GetColor45() { return Refresh(colors_[45], &CDrawTools::MakeColor45); }
  const std::uint32_t* GetColor46() { return Refresh(colors_[46], &CDrawTools::MakeColor46); }
  const std::uint32_t* GetColor47() { return Refresh(colors_[47], &CDrawTools::MakeColor47); }
  const std::uint32_t* GetColor48() { return Refresh(colors_[48], &CDrawTools::MakeColor48); }
  const std::uint32_t* GetColor49() { return Refresh(colors_[49], &CDrawTools::MakeColor49); }
  const std::uint32_t* GetColor50() { return Refresh(colors_[50], &CDrawTools::MakeColor50); }
  const std::uint32_t* GetColor51() { return Refresh(colors_[51], &CDrawTools::MakeColor51); }
  const std::uint32_t* GetColor52() { return Refresh(colors_[52], &CDrawTools::MakeColor52); }
  const std::uint32_t* GetColor53() { return Refresh(colors_[53], &CDrawTools::MakeColor53); }
  const std::uint32_t* GetColor54() { return Refresh(colors_[54], &CDrawTools::MakeColor54); }
  const std::uint32_t* GetColor55() { return Refresh(colors_[55], &CDrawTools::MakeColor55); }
  const std::uint32_t* GetColor56() { return Refresh(colors_[56], &CDrawTools::MakeColor56); }
  const std::uint32_t* GetColor57() { return Refresh(colors_[57], &CDrawTools::MakeColor57); }
  const std::uint32_t* GetColor58() { return Refresh(colors_[58], &CDrawTools::MakeColor58); }
  const std::uint32_t* GetColor59() { return Refresh(colors_[59], &CDrawTools::MakeColor59); }
  const std::uint32_t* GetColor60() { return Refresh(colors_[60], &CDrawTools::MakeColor60); }
  const std::uint32_t* GetColor61() { return Refresh(colors_[61], &CDrawTools::MakeColor61); }
  const std::uint32_t* GetColor62() { return Refresh(colors_[62], &CDrawTools::MakeColor62); }
  const std::uint32_t* GetColor63() { return Refresh(colors_[63], &CDrawTools::MakeColor63); }
  const std::uint32_t* GetColor64() { return Refresh(colors_[64], &CDrawTools::MakeColor64); }
  // Unlike the colours, which come back const, brushes, pens and fonts are handed out as
  // changeable objects shared by all callers of the getter. A change made through the pointer is
  // seen by the next caller and lasts until the entry is made again. The service keeps ownership,
  // so callers must not delete them.
  CBrush* GetBrush00() { return Refresh(brushes_[0], &CDrawTools::MakeBrush00); }
  CBrush* GetBrush01() { return Refresh(brushes_[1], &CDrawTools::MakeBrush01); }
  CBrush* GetBrush02() { return Refresh(brushes_[2], &CDrawTools::MakeBrush02); }
  CBrush* GetBrush03() { return Refresh(brushes_[3], &CDrawTools::MakeBrush03); }
  CBrush* GetBrush04() { return Refresh(brushes_[4], &CDrawTools::MakeBrush04); }
  CBrush* GetBrush05() { return Refresh(brushes_[5], &CDrawTools::MakeBrush05); }
  CBrush* GetBrush06() { return Refresh(brushes_[6], &CDrawTools::MakeBrush06); }
  CBrush* GetBrush07() { return Refresh(brushes_[7], &CDrawTools::MakeBrush07); }
  CBrush* GetBrush08() { return Refresh(brushes_[8], &CDrawTools::MakeBrush08); }
  CBrush* GetBrush09() { return Refresh(brushes_[9], &CDrawTools::MakeBrush09); }
  CBrush* GetBrush10() { return Refresh(brushes_[10], &CDrawTools::MakeBrush10); }
  CBrush* GetBrush11() { return Refresh(brushes_[11], &CDrawTools::MakeBrush11); }
  CBrush* GetBrush12() { return Refresh(brushes_[12], &CDrawTools::MakeBrush12); }
  CBrush* GetBrush13() { return Refresh(brushes_[13], &CDrawTools::MakeBrush13); }
  CBrush* GetBrush14() { return Refresh(brushes_[14], &CDrawTools::MakeBrush14); }
  CBrush* GetBrush15() { return Refresh(brushes_[15], &CDrawTools::MakeBrush15); }
  CBrush* GetBrush16() { return Refresh(brushes_[16], &CDrawTools::MakeBrush16); }
  CBrush* GetBrush17() { return Refresh(brushes_[17], &CDrawTools::MakeBrush17); }
  CBrush* GetBrush18() { return Refresh(brushes_[18], &CDrawTools::MakeBrush18); }
  CBrush* GetBrush19() { return Refresh(brushes_[19], &CDrawTools::MakeBrush19); }
  CBrush* GetBrush20() { return Refresh(brushes_[20], &CDrawTools::MakeBrush20); }
  CBrush* GetBrush21() { return Refresh(brushes_[21], &CDrawTools::MakeBrush21); }
  CBrush* GetBrush22() { return Refresh(brushes_[22], &CDrawTools::MakeBrush22); }
  CBrush* GetBrush23() { return Refresh(brushes_[23], &CDrawTools::MakeBrush23); }
  CBrush* GetBrush24() { return Refresh(brushes_[24], &CDrawTools::MakeBrush24); }
  CBrush* GetBrush25() { return Refresh(brushes_[25], &CDrawTools::MakeBrush25); }
  CBrush* GetBrush26() { return Refresh(brushes_[26], &CDrawTools::MakeBrush26); }
  CBrush* GetBrush27() { return Refresh(brushes_[27], &CDrawTools::MakeBrush27); }
  CBrush* GetBrush28() { return Refresh(brushes_[28], &CDrawTools::MakeBrush28); }
  CBrush* GetBrush29() { return Refresh(brushes_[29], &CDrawTools::MakeBrush29); }
  CBrush* GetBrush30() { return Refresh(brushes_[30], &CDrawTools::MakeBrush30); }
  CBrush* GetBrush31() { return Refresh(brushes_[31], &CDrawTools::MakeBrush31); }
  CPen* GetPen00() { return Refresh(pens_[0], &CDrawTools::MakePen00); }
  CPen* GetPen01() { return Refresh(pens_[1], &CDrawTools::MakePen01); }
  CPen* GetPen02() { return Refresh(pens_[2], &CDrawTools::MakePen02); }
  CPen* GetPen03() { return Refresh(pens_[3], &CDrawTools::MakePen03); }
  CPen* GetPen04() { return Refresh(pens_[4], &CDrawTools::MakePen04); }
  CPen* GetPen05() { return Refresh(pens_[5], &CDrawTools::MakePen05); }
  CPen* GetPen06() { return Refresh(pens_[6], &CDrawTools::MakePen06); }
  CPen* GetPen07() { return Refresh(pens_[7], &CDrawTools::MakePen07); }
  CPen* GetPen08() { return Refresh(pens_[8], &CDrawTools::MakePen08); }
  CPen* GetPen09() { return Refresh(pens_[9], &CDrawTools::MakePen09); }
  CPen* GetPen10() { return Refresh(pens_[10], &CDrawTools::MakePen10); }
  CPen* GetPen11() { return Refresh(pens_[11], &CDrawTools::MakePen11); }
  CPen* GetPen12() { return Refresh(pens_[12], &CDrawTools::MakePen12); }
  CPen* GetPen13() { return Refresh(pens_[13], &CDrawTools::MakePen13); }
  CPen* GetPen14() { return Refresh(pens_[14], &CDrawTools::MakePen14); }
  CPen* GetPen15() { return Refresh(pens_[15], &CDrawTools::MakePen15); }
  CPen* GetPen16() { return Refresh(pens_[16], &CDrawTools::MakePen16); }
  CPen* GetPen17() { return Refresh(pens_[17], &CDrawTools::MakePen17); }
  CPen* GetPen18() { return Refresh(pens_[18], &CDrawTools::MakePen18); }
  CPen* GetPen19() { return Refresh(pens_[19], &CDrawTools::MakePen19); }
  CPen* GetPen20() { return Refresh(pens_[20], &CDrawTools::MakePen20); }
  CPen* GetPen21() { return Refresh(pens_[21], &CDrawTools::MakePen21); }
  CPen* GetPen22() { return Refresh(pens_[22], &CDrawTools::MakePen22); }
  CPen* GetPen23() { return Refresh(pens_[23], &CDrawTools::MakePen23); }
  CPen* GetPen24() { return Refresh(pens_[24], &CDrawTools::MakePen24); }
  CPen* GetPen25() { return Refresh(pens_[25], &CDrawTools::MakePen25); }
  CPen* GetPen26() { return Refresh(pens_[26], &CDrawTools::MakePen26); }
  // Fonts skip the level comparison, so once made, a font stays at the same address until the
  // service ends.
  CFont* GetFontSystem() { return MakeOnce(fonts_[0], &CDrawTools::MakeFontSystem); }
  CFont* GetFontApplication() { return MakeOnce(fonts_[1], &CDrawTools::MakeFontApplication); }
  // From here the slots run in groups of four, the plain font and then styles 1 to 3, in the order
  // UI, Large, Medium, Small, Micro. The slot is 2 + 4 * size + style: small is size 3, so its
  // style 2 is in 2 + 12 + 2 = 16. GetLookFont's kinds use the same numbers, so reordering the
  // slots would change which font a kind means.
  CFont* GetFontUI() { return MakeOnce(fonts_[2], &CDrawTools::MakeFontUI); }
  CFont* GetFontUIStyle1() { return MakeOnce(fonts_[3], &CDrawTools::MakeFontUIStyle1); }
  CFont* GetFontUIStyle2() { return MakeOnce(fonts_[4], &CDrawTools::MakeFontUIStyle2); }
  CFont* GetFontUIStyle3() { return MakeOnce(fonts_[5], &CDrawTools::MakeFontUIStyle3); }
  CFont* GetFontUILarge() { return MakeOnce(fonts_[6], &CDrawTools::MakeFontUILarge); }
  CFont* GetFontUILargeStyle1() { return MakeOnce(fonts_[7], &CDrawTools::MakeFontUILargeStyle1); }
  CFont* GetFontUILargeStyle2() { return MakeOnce(fonts_[8], &CDrawTools::MakeFontUILargeStyle2); }
  CFont* GetFontUILargeStyle3() { return MakeOnce(fonts_[9], &CDrawTools::MakeFontUILargeStyle3); }
  CFont* GetFontUIMedium() { return MakeOnce(fonts_[10], &CDrawTools::MakeFontUIMedium); }
  CFont* GetFontUIMediumStyle1() { return MakeOnce(fonts_[11], &CDrawTools::MakeFontUIMediumStyle1); }
  CFont* GetFontUIMediumStyle2() { return MakeOnce(fonts_[12], &CDrawTools::MakeFontUIMediumStyle2); }
  CFont* GetFontUIMediumStyle3() { return MakeOnce(fonts_[13], &CDrawTools::MakeFontUIMediumStyle3); }
  CFont* GetFontUISmall() { return MakeOnce(fonts_[14], &CDrawTools::MakeFontUISmall); }
  CFont* GetFontUISmallStyle1() { return MakeOnce(fonts_[15], &CDrawTools::MakeFontUISmallStyle1); }
  CFont* GetFontUISmallStyle2() { return MakeOnce(fonts_[16], &CDrawTools::MakeFontUISmallStyle2); }
  CFont* GetFontUISmallStyle3() { return MakeOnce(fonts_[17], &CDrawTools::MakeFontUISmallStyle3); }
  CFont* GetFontUIMicro() { return MakeOnce(fonts_[18], &CDrawTools::MakeFontUIMicro); }
  CFont* GetFontUIMicroStyle1() { return MakeOnce(fonts_[19], &CDrawTools::MakeFontUIMicroStyle1); }
  CFont* GetFontUIMicroStyle2() { return MakeOnce(fonts_[20], &CDrawTools::MakeFontUIMicroStyle2); }
  CFont* GetFontUIMicroStyle3() { return MakeOnce(fonts_[21], &CDrawTools::MakeFontUIMicroStyle3); }

  // The colour, brush, pen and font of an entry by its number, through its getter.
  const std::uint32_t* GetColor(int index);
  CBrush* GetBrush(int index);
  CPen* GetPen(int index);
  // Number 0 is the system font, 1 the application font and 2 to 21 the interface fonts in the
  // order of the getters above.
  CFont* GetFont(int index);

  // The picture entries: each is made by the given creator and destroyed (a picture) or released (a set) by the
  // given function, with the same level rule as the colours.
  template <typename T>
  T* GetImageEntry(int index, T* (*make)(CDrawTools&), void (*destroy)(T*));

  // The skin pictures by entry: MakeImageSliderGrooveLeft makes entry 0 and GetImageSliderGrooveLeft hands it out
  // under the level rule, and so on for all 121; a single picture or a state set by the entry's kind.
#define LUMENVALE_SKIN_IMAGE_MEMBERS(name, kind) \
  virtual C##kind* MakeImage##name();            \
  C##kind* GetImage##name();
  // For the row X(Plus, PictureSet) this declares a virtual CPictureSet* MakeImagePlus() and a
  // CPictureSet* GetImagePlus(); skin_images.cpp expands the same table for the bodies. The row's
  // place in the table becomes its SkinImage value and so its slot: Plus follows 21 single
  // pictures and gets 21. Single pictures must stay ahead of the sets, because IsSkinStateSet
  // tells them apart by that value alone.
  LUMENVALE_SKIN_IMAGES(LUMENVALE_SKIN_IMAGE_MEMBERS)
#undef LUMENVALE_SKIN_IMAGE_MEMBERS

  // The scratch images: an 8-bit gray one for the host's pixels, and 32-bit ones for views that draw offscreen and
  // for the port. Each is at least the rectangle's size plus 4 (and at least 128 x 128), only ever grows, does not
  // keep its pixels when it grows, and comes back with its origin at the rectangle's top-left and the rectangle as
  // its clip.
  CImage* GetGrayScratchImage(const CRectL& rect);
  // A 300 x 100 rectangle gives an image of 304 x 128: the width plus 4, and the height raised to
  // the floor. If a 50 x 200 one follows, the image grows to 304 x 204, because each side keeps
  // the larger of the old and the new size. Each call moves the origin and clip of the one shared
  // image, so a caller must be done with it before the next request.
  CImage* GetViewScratchImage(const CRectL& rect);
  // Has the same colour model and depth as the view image but is a separate object, so a request
  // here leaves the view image's origin, clip and pixels alone.
  CImage* GetPortScratchImage(const CRectL& rect);

  // Whether an entry exists now, without making it.
  bool HasColor(int index) const { return colors_[static_cast<std::size_t>(index)].object != nullptr; }
  // True also for an entry made at an earlier level, which the next getter call will replace; this
  // tells of existence, not of being up to date. The index is not checked and must lie between 0
  // and the count - 1; a negative one turns into a huge unsigned value.
  bool HasBrush(int index) const { return brushes_[static_cast<std::size_t>(index)].object != nullptr; }
  bool HasPen(int index) const { return pens_[static_cast<std::size_t>(index)].object != nullptr; }
  bool HasFont(int index) const { return fonts_[static_cast<std::size_t>(index)] != nullptr; }
  // The index is the SkinImage value, so 0 asks about SliderGrooveLeft and 21 about Plus.
  bool HasImage(int index) const { return images_[static_cast<std::size_t>(index)].object != nullptr; }

 private:
  // One slot for a colour, brush or pen. The two fields belong together: the level says which
  // brightness the object was made for and means nothing while the object is null.
  template <typename T>
  struct Entry {
    std::unique_ptr<T> object;
    // The starting value does not make an empty slot look current, since Refresh tests the object
    // before it compares levels.
    std::int32_t level = kDefaultBrightnessLevel;
  };

  // A slot for either kind of picture, so that one array can hold both CPicture and CPictureSet.
  // The type is erased to void; std::shared_ptr allows this because it stores the deleter given
  // when it was made, which std::unique_ptr<void> with its default deleter could not do.
  struct ImageEntry {
    // Carries the entry's own way of going: a picture is destroyed, a set released.
    std::shared_ptr<void> object;
    std::int32_t level = kDefaultBrightnessLevel;
  };

  // The getters for colours, brushes, pens and pictures read this on each call, and that is how a
  // level change is noticed: nobody tells the service, and entries that are not asked for stay as
  // they are.
  static std::int32_t CurrentLevel();

  // The object is made again when there is none or the level changed; the new one is in place before the old one
  // goes, and a creator that throws leaves the entry as it was.
  template <typename T>
  T* Refresh(Entry<T>& entry, T* (CDrawTools::*make)()) {
    // Read once, before the creator runs, and used for both the test and the stamp. If the level
    // changes while the creator is working, the entry carries the earlier level and the next
    // request makes it again.
    const std::int32_t level = CurrentLevel();
    // Only equality counts. An entry made at level 2 is kept if the level goes to 3 and back to 2
    // with no request in between; a request at level 3 replaces it, and a later one at level 2
    // replaces it again.
    if (entry.object != nullptr && entry.level == level) return entry.object.get();
    // The new object is held by a local owner until it is stored, and the slot is untouched while
    // the creator runs. A creator may thus ask for other entries without disturbing this one.
    std::unique_ptr<T> made((this->*make)());
    // From here on, pointers that callers got earlier for this entry are dangling; those to other
    // entries are not affected. If the creator returned null, the slot becomes empty and the next
    // request calls the creator again.
    entry.object = std::move(made);
    // Stamped only after the object is stored. Stamping before the creator ran would, if it threw,
    // leave the old object marked as current for the new level.
    entry.level = level;
    return entry.object.get();
  }

  // The fonts' counterpart of Refresh: the slot is a bare pointer with no level beside it, so the
  // creator runs only while the slot is empty. A null result is not remembered and the creator is
  // tried again at the next request.
  template <typename T>
  T* MakeOnce(std::unique_ptr<T>& entry, T* (CDrawTools::*make)()) {
    if (entry == nullptr) entry.reset((this->*make)());
    return entry.get();
  }

  // Destroyed in reverse: scratch images, picture entries, fonts, pens, brushes, colours.
  std::array<Entry<std::uint32_t>, kThemeColorCount> colors_;
  // Refresh keeps a reference to a slot while a creator runs. These are fixed arrays inside the
  // object, so slots do not move when a creator fills others; a container that reallocates would
  // break this.
  std::array<Entry<CBrush>, kThemeBrushCount> brushes_;
  std::array<Entry<CPen>, kThemePenCount> pens_;
  std::array<std::unique_ptr<CFont>, kThemeFontCount> fonts_;
  // Slots 0 to 20 hold CPicture objects and 21 to 120 CPictureSet handles. Nothing in the slot
  // records which, so the getter for an index must use the type that its table row names.
  std::array<ImageEntry, kThemeImageCount> images_;
  // The scratch images have no level beside them: a brightness change does not make them again,
  // and once made they are kept until the service ends.
  std::unique_ptr<CImage> grayScratch_;
  std::unique_ptr<CImage> viewScratch_;
  std::unique_ptr<CImage> portScratch_;
};

// The same steps as Refresh, but with plain functions, since the slot has lost its type and the
// two kinds end differently. Callers must name T explicitly, because it cannot be deduced from the
// lambda they pass for make; the lambda captures nothing and so converts to the function pointer.
template <typename T>
T* CDrawTools::GetImageEntry(int index, T* (*make)(CDrawTools&), void (*destroy)(T*)) {
  ImageEntry& entry = images_[static_cast<std::size_t>(index)];
  const std::int32_t level = CurrentLevel();
  // The cast back from void is valid only for the type the slot was filled with. The getters keep
  // to this because the table row that gives the index also gives T: index 0 goes with CPicture,
  // 21 with CPictureSet.
  if (entry.object != nullptr && entry.level == level) return static_cast<T*>(entry.object.get());
  // Goes through the virtual MakeImage member, so a derived look's picture is what gets stored.
  // The old picture is still in the slot here and stays if this throws.
  T* made = make(*this);
  // The lambda remembers the matching drop function and restores the type for it. If
  // std::shared_ptr cannot allocate its bookkeeping, it calls this deleter on the new picture, so
  // nothing leaks. Once the new picture is stored, the old one goes through the function it was
  // stored with, and pointers handed out for it are no longer good.
  entry.object = std::shared_ptr<void>(made, [destroy](void* object) { destroy(static_cast<T*>(object)); });
  entry.level = level;
  // Returned for use only: the slot owns the picture. A null from make leaves the slot testing as
  // empty, so the next request tries again.
  return made;
}

// The one service; null when there is none and create is false. Making it also lets the drawing port use it.
CDrawTools* GetDrawTools(bool create = true);

// Lets the drawing port reach the theme (its inverting brush, dimmed-text colour and scratch port), making the
// service on first need. Idempotent.
void InstallPortTheme();

// The look's font of a kind: kinds 1 to 21 are the theme's fonts 1 to 21, any other kind its system font.
CFont GetLookFont(int kind);

}  // namespace Tarvo
