// CSwitchPane shows exactly one of its case panes at a time, each known by its view id; CCasePane is such a case,
// with a title that a switch pop-up lists. Only the children that are cases count: they are numbered in child
// order from 1, and other children are neither shown nor hidden by the switch.
#pragma once

#include <cstdint>

#include "framework/core/text/string.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CCasePane : public CPane {
 public:
  // The pane's attributes with the target option on, then "title", localized.
  CCasePane(CView* supervisor, CBuildContext& description);
  CCasePane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
            const CString& title);
  ~CCasePane() override;

  virtual void GetTitle(CString& title) const { title = title_; }
  virtual void SetTitle(const CString& title) { title_ = title; }

 private:
  CString title_;
};

class CSwitchPane : public CPane {
 public:
  // The pane's attributes with the target option on, then "case_id" (a name or a number).
  CSwitchPane(CView* supervisor, CBuildContext& description);
  CSwitchPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
              CObjID caseId);
  ~CSwitchPane() override;

  virtual CObjID GetCaseIdAt(std::int32_t index) const;
  virtual std::int32_t GetCaseIndex(CObjID id) const;
  virtual std::int32_t CountCases() const;
  virtual CCasePane* GetCaseAt(std::int32_t position) const;
  virtual CCasePane* GetCase(std::int32_t index) const;
  virtual CCasePane* FindCase(CObjID id) const;
  virtual CCasePane* GetCurrentCase() const { return FindCase(currentCaseId_); }
  virtual CObjID GetCurrentCaseId() const { return currentCaseId_; }
  // Shows every case with the id (two cases of one id both show) and hides the others; 0 hides them all.
  virtual void SetCase(CObjID id);
  virtual std::int32_t GetCurrentIndex() const { return GetCaseIndex(currentCaseId_); }
  // Shows the case at the index and hides the others; 0 hides them all.
  virtual void SetCaseIndex(std::int32_t index);
  // Positions count the cases in child order; indexes are what callers exchange. Here they are the same.
  virtual std::int32_t PositionToIndex(std::int32_t position) const { return position; }
  virtual std::int32_t IndexToPosition(std::int32_t index) const { return index; }

  // After the tree is built exactly the case of "case_id" is visible.
  void Initialize() override;

 private:
  CObjID currentCaseId_;
};

CViewBuilderBase* CSwitchPaneBuilderAnchor();
CViewBuilderBase* CCasePaneBuilderAnchor();

}  // namespace Tarvo
