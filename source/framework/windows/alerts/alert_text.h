// The plain text of the message alert: wrapped to its width in its font, in the label colour, never edited.
#pragma once

#include "framework/core/text/string.h"
#include "framework/drawing/font.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CAlertText : public CPane {
 public:
  CAlertText(CView* supervisor, const CRectL& frame, std::uint32_t binding, const CString& text, const CFont& font);
  ~CAlertText() override;

  const CString& GetText() const { return text_; }
  // The height of the text wrapped to the pane's width.
  std::int32_t GetPreferredHeight();
  void Draw(const CUpdateArea& area) override;

 private:
  CString text_;
  CFont font_;
};

}  // namespace Tarvo
