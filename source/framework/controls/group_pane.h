// A framed pane that makes the radio buttons among its children one group: it keeps one of them on, reports a
// change of selection as a value message with the radios' identifiers, and walks the focus among the live ones.
// Any child with the button value model of the radio kind takes part, drawn or native.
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
  // "frame_style" puts a frame of that kind around the pane.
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

 private:
  // The value message carries the modifiers and time of what caused the change.
  void SelectWith(CButtonControl& radio, CKeyboardMod modifiers, CSystemTime time);
  CPane* FindLiveRadio(std::int32_t from, std::int32_t step) const;
};

CViewBuilderBase* CGroupPaneBuilderAnchor();

}  // namespace Tarvo
