// A drawn button bound to one tool of a tool set: it shows the tool's icon, is on while its tool is the set's
// current one, and selects its tool when clicked, without tracking. Tool sets are found by identifier in the
// module's list, which nothing fills here, so a tool button has none and draws only its face.
#pragma once

#include <cstdint>

#include "framework/controls/custom_button.h"
#include "framework/drawing/pictures/graphic.h"
#include "framework/drawing/pictures/picture_set.h"

namespace Tarvo {

class CToolButton;

class CTool {
 public:
  virtual ~CTool() = default;
  virtual const CPictureSet* GetIcon() const = 0;
  virtual void Click(CToolButton& button) = 0;
  virtual void MultiClick(CToolButton& button, std::int32_t count) = 0;
};

// What a tool button asks of its set; a set is one of the module's tool-set graphics.
class CToolSet : public CGraphic {
 public:
  virtual void GetToolsFor(const CToolButton& button, CTool*& tool, CTool*& subTool) = 0;
  virtual void GetCurrentTool(CTool*& tool, CTool*& subTool) = 0;
  virtual void SelectTool(CTool* tool, CTool* subTool) = 0;
  virtual void ForgetButton(CToolButton& button) = 0;
};

class CToolButton : public CCustomButton {
 public:
  // "tool_set", by default the module's default set; always a radio, off at first.
  CToolButton(CView* supervisor, CBuildContext& description);
  ~CToolButton() override;

  virtual void ForgetToolSet(const CToolSet* set);
  virtual CTool* GetTool() const { return tool_; }
  virtual const CPictureSet* GetToolIcon() const;
  virtual void UpdateFromTool(const CTool* tool, const CTool* subTool, bool redraw);
  virtual void UpdateFromToolSet(bool redraw);

  void Fire(CKeyboardMod modifiers, CSystemTime time) override;
  // No tracking: the tool's click hook, then the button fires at once.
  void Click(const CMouseClick& click) override;
  // The click count reaches the tool; the click itself still goes on as a click.
  bool MultiClick(const CMouseClick& click, std::int32_t count) override;
  void Draw(const CUpdateArea& area) override;
  void Detach() override;
  bool AllowsIconScaling() const override { return true; }

  CToolSet* GetToolSet() const { return toolSet_; }

 private:
  CToolSet* toolSet_ = nullptr;
  CTool* tool_ = nullptr;
  CTool* subTool_ = nullptr;
  double scale_;
};

// An unset width is 26 and an unset height 22, scaled with the interface.
class CToolButtonBuilder : public CPaneBuilder<CToolButton, CCustomButtonBuilder> {
 public:
  using CPaneBuilder<CToolButton, CCustomButtonBuilder>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CToolButtonBuilderAnchor();

}  // namespace Tarvo
