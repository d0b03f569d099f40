// CSheet: the scroll pane under the framework's sheets. It can lay one in-place edit field over part of itself (to
// rename an entry, say), holds a context menu that its subclasses pop up, and gives them message and key hooks.
// Any frame change, scroll, deactivation or loss of the target ends an edit; the sheet never reads the field's
// text, committing it is the subclass's business. A plain sheet in a layout is an empty scroll pane.
#pragma once

#include <cstdint>

#include "framework/core/registry/identifiers.h"
#include "framework/views/panes/scroll_pane.h"

namespace Tarvo {

class CEditString;
class CMenu;

class CSheet : public CScrollPane {
 public:
  CSheet(CView* supervisor, CBuildContext& description);
  CSheet(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
         std::uint32_t binding, CObjID id);
  CSheet(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id);
  ~CSheet() override;

  // The edit field's identifier.
  static CObjID EditFieldID();

  virtual CMenu* GetContextMenu() const { return contextMenu_; }
  // The sheet does not take the menu over.
  virtual void SetContextMenu(CMenu* menu) { contextMenu_ = menu; }
  // The field while an edit runs (it exists, is visible and enabled), else null.
  virtual CEditString* GetEditField() const;
  virtual bool IsEditing() const;
  // Replaces any earlier field with a new one over the rectangle, shows it with the text and draws the sheet at
  // once; with activate the field becomes the target with all its text selected.
  virtual CEditString* BeginEdit(const CRectL& rect, const CFont& font, const CString& text, std::int32_t alignment,
                                 bool activate);
  // Hides and disables the field; it stays a child of the sheet until the next edit or the sheet's end.
  virtual void EndEdit();
  virtual bool DoSheetMenu(CMenuMessage&) { return false; }
  virtual bool DoSheetCommand(CCommandMessage&) { return false; }
  virtual bool DoSheetValue(CValueMessage&) { return false; }
  // Enter or Return while the field holds the target ends the edit.
  virtual bool HandleSheetKey(CKeyboardMessage& message);
  // The field over the rectangle grown by one pixel, kept inside the bounds.
  virtual CEditString* MakeEditField(const CRectL& rect, const CFont& font, std::int32_t alignment);

  void AdjustBounds(const CRectL& frameDelta) override;
  bool DidScrollHook(std::int32_t dx, std::int32_t dy) override;
  void DidDeactivate() override;
  void Deactivated() override;
  void TargetLost() override;
  void LeftDuty() override;
  void Detach() override;

 private:
  void EndEditIfAny();

  CMenu* contextMenu_ = nullptr;
  CEditString* editField_ = nullptr;
};

CViewBuilderBase* CSheetBuilderAnchor();

}  // namespace Tarvo
