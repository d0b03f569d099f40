// A framed pane that makes the radio buttons among its children one group: it keeps one of them on, reports a
// change of selection as a value message with the radios' identifiers, and walks the focus among the live ones.
// Any child with the button value model of the radio kind takes part, drawn or native. Its frame is drawn inside
// its bounds, in a band on each side as wide as "frame_size" asks and at least as wide as the frame kind's lines.
#pragma once

#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CButtonControl;

class CGroupPane : public CPane {
 public:
  // "frame_style" and "frame_size" with its side and axis forms.
  CGroupPane(CView* supervisor, CBuildContext& description);
  CGroupPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id);
  ~CGroupPane() override;

  // The first radio that is on; 0 when none is.
  virtual CObjID GetSelectedID() const;
  // Turns on the radio with the identifier and every other off; one that loses the target hands it up first.
  virtual void SetSelectedID(CObjID id);
  // Live radios only, and none while the pane's messenger is not active. The next search wraps around.
  virtual CPane* FirstRadio() const;
  virtual CPane* LastRadio() const;
  virtual CPane* NextRadio(const CPane* from, bool forward) const;
  // Turns the radio on and the others off; sends the new and old identifiers when there was another one on.
  virtual void Select(CButtonControl& radio);

  // A radio's command selects it and goes on up the chain.
  bool DoCommand(CCommandMessage& message) override;
  // The surroundings show through; the frame kind is drawn over them in its band.
  void Draw(const CUpdateArea& area) override;
  // The image rectangle inside the bands.
  CRectL GetInteriorRect() const override;

  std::int32_t GetFrameStyle() const { return frameStyle_; }
  const CRectL& GetFrameBand() const { return bands_; }

 private:
  // The value message carries the modifiers and time of what caused the change.
  void SelectWith(CButtonControl& radio, CKeyboardMod modifiers, CSystemTime time);
  CPane* FindLiveRadio(std::int32_t from, std::int32_t step) const;

  std::int32_t frameStyle_ = 0;
  CRectL bands_;
};

// An unset width or height is the two bands across; unset margins are the bands, unless "margin" or the axis's
// margin is given.
class CGroupPaneBuilder : public CPaneBuilder<CGroupPane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CGroupPane, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CGroupPaneBuilderAnchor();

}  // namespace Tarvo
