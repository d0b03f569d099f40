// The native side of an edit string: one editor of the screen layer and the clip rectangle that shows only the
// visible part of the field. CocoaEditString is the single-line field, CocoaSecureEditString the password field and
// CocoaTextView the multi-line view; each keeps plain pointers back to its window and edit string and forwards
// every notice of the editor to the edit string first. The edit string makes, owns and releases the view.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/rect.h"
#include "os/screen/editor.h"

namespace Tarvo {

class CEditString;
class CWindow;

class CocoaEditorView : public os::screen::EditorListener {
 public:
  // Throws the memory error when the screen layer cannot make the editor.
  CocoaEditorView(CWindow* window, CEditString* edit, os::screen::EditorKind kind);
  ~CocoaEditorView() override;
  CocoaEditorView(const CocoaEditorView&) = delete;
  CocoaEditorView& operator=(const CocoaEditorView&) = delete;

  os::screen::Editor& GetEditor() const { return *editor_; }
  CEditString* GetTarvoEdit() const { return edit_; }
  CWindow* GetWindow() const { return window_; }
  void ForgetEdit() {
    edit_ = nullptr;
    window_ = nullptr;
  }

  // The field's frame in window coordinates; the editor shows only the part inside the clip rectangle.
  virtual void SetFrame(const CRectL& frame);
  const CRectL& GetClipRect() const { return clip_; }
  const CRectL& GetFieldFrame() const { return field_; }
  void SetHidden(bool hidden);
  bool IsHidden() const { return hidden_; }
  // Editable only while enabled and not read-only.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  void SetReadOnly(bool readOnly);
  bool IsFirstResponder() const { return editor_->HasFocus(); }
  void MakeFirstResponder() { editor_->Focus(); }

  // What the editor tells its listener.
  bool KeyPressed(const os::NativeEvent& key) override;
  void TextChanged() override;
  bool FocusGained() override;
  bool EndEditing() override;

 protected:
  // The field inside the clip rectangle, both in window coordinates.
  virtual CRectL PlaceField(const CRectL& given, const CRectL& clip) const;
  virtual bool BecomeFirstResponder();
  virtual void ResignFirstResponder() {}

 private:
  void ApplyEditable();

  CWindow* window_;
  CEditString* edit_;
  std::unique_ptr<os::screen::Editor> editor_;
  CRectL clip_;
  CRectL field_;
  bool hidden_ = false;
  bool enabled_ = true;
  bool readOnly_ = false;
  bool inFrame_ = false;
};

class CocoaEditString final : public CocoaEditorView {
 public:
  CocoaEditString(CWindow* window, CEditString* edit);

 protected:
  CRectL PlaceField(const CRectL& given, const CRectL& clip) const override;
};

// Its text is never copied out; it keeps the field at the clip rectangle's origin.
class CocoaSecureEditString final : public CocoaEditorView {
 public:
  CocoaSecureEditString(CWindow* window, CEditString* edit);

 protected:
  CRectL PlaceField(const CRectL&, const CRectL& clip) const override { return clip; }
  bool BecomeFirstResponder() override;
};

class CocoaTextView final : public CocoaEditorView {
 public:
  CocoaTextView(CWindow* window, CEditString* edit);

 protected:
  CRectL PlaceField(const CRectL&, const CRectL& clip) const override { return clip; }
  void ResignFirstResponder() override;
};

}  // namespace Tarvo
