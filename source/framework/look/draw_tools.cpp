/*
 * Hands out theme colours, brushes, pens and fonts by number and lets the drawing port reach them.
 * A numbered getter checks its index against a table of member pointers and calls the chosen
 * getter on the same object, so the order of a table is its numbering. GetDrawTools takes the
 * tools from one shared holder and, when it gets some, installs the theme object for the port.
 * That object stores no tools pointer: it goes back through GetDrawTools for each request it
 * passes on.
 */
#include "framework/look/draw_tools.h"

#include <iterator>

#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/drawing/pictures/image.h"
#include "framework/drawing/port_theme.h"

// GCC's undefined-behaviour instrumentation of calls through member pointers makes it warn that the index may be
// uninitialised in the numbered getters below; it is a parameter, checked against the table.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace Tarvo {
namespace {

// The port's view of the theme; it makes the service when the port first needs it.
class ThemeForPorts final : public CPortTheme {
 public:
  CBrush GetInvertBrush() override { return *GetDrawTools(true)->GetBrush02(); }
  std::uint32_t GetDimmedTextColor() override { return *GetDrawTools(true)->GetColor10(); }
  CSystemPort* GetPortScratch(const CRectL& rect) override { return GetDrawTools(true)->GetPortScratchImage(rect); }
  std::uint32_t GetThemeColor(std::int32_t index, std::uint32_t fallback) override {
    // Checked before the tools are asked for, so a bad index gives the fallback without making the
    // service. The limit is also the size of the table in CDrawTools::GetColor, so an index that
    // passes here is within that table.
    if (index < 0 || index >= kThemeColorCount) return fallback;
    return *GetDrawTools(true)->GetColor(index);
  }
};

// A local static is constructed on the first call, so the holder does not depend on the order in
// which globals of different source files are initialised.
CServiceT<CDrawTools>& Holder() {
  static CServiceT<CDrawTools> holder;
  return holder;
}

}  // namespace

CDrawTools::CDrawTools() = default;

CDrawTools::~CDrawTools() = default;

// Works without a process too: the default level then stands in for the one the process would
// report.
std::int32_t CDrawTools::CurrentLevel() {
  const CProcess* process = GetProcess();
  return process == nullptr ? kDefaultBrightnessLevel : process->GetBrightnessLevel();
}

// Index 10 calls GetColor10. An index below 0 or past the table gives null, so callers with an
// unchecked index must test the result.
const std::uint32_t* CDrawTools::GetColor(int index) {
  using Getter = const std::uint32_t* (CDrawTools::*)();
  // Position is meaning here: entry n must be the getter for colour n. Keep the list and
  // kThemeColorCount in step, because surplus entries do not compile, while missing ones become
  // null member pointers that the range check lets through.
  static constexpr Getter kGetters[kThemeColorCount] = {
      &CDrawTools::GetColor00, &CDrawTools::GetColor01, &CDrawTools::GetColor02, &CDrawTools::GetColor03,
      &CDrawTools::GetColor04, &CDrawTools::GetColor05, &CDrawTools::GetColor06, &CDrawTools::GetColor07,
      &CDrawTools::GetColor08, &CDrawTools::GetColor09, &CDrawTools::GetColor10, &CDrawTools::GetColor11,
      &CDrawTools::GetColor12, &CDrawTools::GetColor13, &CDrawTools::GetColor14, &CDrawTools::GetColor15,
      &CDrawTools::GetColor16, &CDrawTools::GetColor17, &CDrawTools::GetColor18, &CDrawTools::GetColor19,
      &CDrawTools::GetColor20, &CDrawTools::GetColor21, &CDrawTools::GetColor22, &CDrawTools::GetColor23,
      &CDrawTools::GetColor24, &CDrawTools::GetColor25, &CDrawTools::GetColor26, &CDrawTools::GetColor27,
      &CDrawTools::GetColor28, &CDrawTools::GetColor29, &CDrawTools::GetColor30, &CDrawTools::GetColor31,
      &CDrawTools::GetColor32, &CDrawTools::GetColor33, &CDrawTools::GetColor34, &CDrawTools::GetColor35,
      &CDrawTools::GetColor36, &CDrawTools::GetColor37, &CDrawTools::GetColor38, &CDrawTools::GetColor39,
      &CDrawTools::GetColor40, &CDrawTools::GetColor41, &CDrawTools::GetColor42, &CDrawTools::GetColor43,
      &CDrawTools::GetColor44, &CDrawTools::GetColor45, &CDrawTools::GetColor46, &CDrawTools::GetColor47,
      &CDrawTools::GetColor48, &CDrawTools::GetColor49, &CDrawTools::GetColor50, &CDrawTools::GetColor51,
      &CDrawTools::GetColor52, &CDrawTools::GetColor53, &CDrawTools::GetColor54, &CDrawTools::GetColor55,
      &CDrawTools::GetColor56, &CDrawTools::GetColor57, &CDrawTools::GetColor58, &CDrawTools::GetColor59,
      &CDrawTools::GetColor60, &CDrawTools::GetColor61, &CDrawTools::GetColor62, &CDrawTools::GetColor63,
      &CDrawTools::GetColor64,
  };
  // std::ssize is signed, so the comparison with a signed index needs no conversion. Only the
  // selected getter is called.
  return index >= 0 && index < std::ssize(kGetters) ? (this->*kGetters[index])() : nullptr;
}

CBrush* CDrawTools::GetBrush(int index) {
  using Getter = CBrush* (CDrawTools::*)();
  // Entry n must be the getter for brush n, and the list must grow together with kThemeBrushCount.
  static constexpr Getter kGetters[kThemeBrushCount] = {
      &CDrawTools::GetBrush00, &CDrawTools::GetBrush01, &CDrawTools::GetBrush02, &CDrawTools::GetBrush03,
      &CDrawTools::GetBrush04, &CDrawTools::GetBrush05, &CDrawTools::GetBrush06, &CDrawTools::GetBrush07,
      &CDrawTools::GetBrush08, &CDrawTools::GetBrush09, &CDrawTools::GetBrush10, &CDrawTools::GetBrush11,
      &CDrawTools::GetBrush12, &CDrawTools::GetBrush13, &CDrawTools::GetBrush14, &CDrawTools::GetBrush15,
      &CDrawTools::GetBrush16, &CDrawTools::GetBrush17, &CDrawTools::GetBrush18, &CDrawTools::GetBrush19,
      &CDrawTools::GetBrush20, &CDrawTools::GetBrush21, &CDrawTools::GetBrush22, &CDrawTools::GetBrush23,
      &CDrawTools::GetBrush24, &CDrawTools::GetBrush25, &CDrawTools::GetBrush26, &CDrawTools::GetBrush27,
      &CDrawTools::GetBrush28, &CDrawTools::GetBrush29, &CDrawTools::GetBrush30, &CDrawTools::GetBrush31,
  };
  return index >= 0 && index < std::ssize(kGetters) ? (this->*kGetters[index])() : nullptr;
}

CPen* CDrawTools::GetPen(int index) {
  using Getter = CPen* (CDrawTools::*)();
  // Pens follow the same rule, with kThemePenCount as the size.
  static constexpr Getter kGetters[kThemePenCount] = {
      &CDrawTools::GetPen00, &CDrawTools::GetPen01, &CDrawTools::GetPen02, &CDrawTools::GetPen03, &CDrawTools::GetPen04,
      &CDrawTools::GetPen05, &CDrawTools::GetPen06, &CDrawTools::GetPen07, &CDrawTools::GetPen08, &CDrawTools::GetPen09,
      &CDrawTools::GetPen10, &CDrawTools::GetPen11, &CDrawTools::GetPen12, &CDrawTools::GetPen13, &CDrawTools::GetPen14,
      &CDrawTools::GetPen15, &CDrawTools::GetPen16, &CDrawTools::GetPen17, &CDrawTools::GetPen18, &CDrawTools::GetPen19,
      &CDrawTools::GetPen20, &CDrawTools::GetPen21, &CDrawTools::GetPen22, &CDrawTools::GetPen23, &CDrawTools::GetPen24,
      &CDrawTools::GetPen25, &CDrawTools::GetPen26,
  };
  return index >= 0 && index < std::ssize(kGetters) ? (this->*kGetters[index])() : nullptr;
}

CFont* CDrawTools::GetFont(int index) {
  using Getter = CFont* (CDrawTools::*)();
  // Fonts have names, so the order here defines their numbers: system 0, application 1, then five
  // UI sizes of four entries, each plain followed by styles 1 to 3. Small with style 2 is 2 + 4 *
  // 3 + 2 = 16.
  static constexpr Getter kGetters[kThemeFontCount] = {
      &CDrawTools::GetFontSystem,         &CDrawTools::GetFontApplication,    &CDrawTools::GetFontUI,
      &CDrawTools::GetFontUIStyle1,       &CDrawTools::GetFontUIStyle2,       &CDrawTools::GetFontUIStyle3,
      &CDrawTools::GetFontUILarge,        &CDrawTools::GetFontUILargeStyle1,  &CDrawTools::GetFontUILargeStyle2,
      &CDrawTools::GetFontUILargeStyle3,  &CDrawTools::GetFontUIMedium,       &CDrawTools::GetFontUIMediumStyle1,
      &CDrawTools::GetFontUIMediumStyle2, &CDrawTools::GetFontUIMediumStyle3, &CDrawTools::GetFontUISmall,
      &CDrawTools::GetFontUISmallStyle1,  &CDrawTools::GetFontUISmallStyle2,  &CDrawTools::GetFontUISmallStyle3,
      &CDrawTools::GetFontUIMicro,        &CDrawTools::GetFontUIMicroStyle1,  &CDrawTools::GetFontUIMicroStyle2,
      &CDrawTools::GetFontUIMicroStyle3,
  };
  return index >= 0 && index < std::ssize(kGetters) ? (this->*kGetters[index])() : nullptr;
}

// With create false the holder may return null, which is passed on to the caller.
CDrawTools* GetDrawTools(bool create) {
  CDrawTools* tools = Holder().Get(create);
  // Runs on each successful call; repeating it just hands over the same theme object again.
  if (tools != nullptr) InstallPortTheme();
  return tools;
}

// The theme is static because the port is given its address, which must stay valid after this
// function returns. Installing it does not make the tools; a later request from the port does.
void InstallPortTheme() {
  static ThemeForPorts theme;
  SetPortTheme(&theme);
}

}  // namespace Tarvo
