/*
 * Keeps a radio pop-up and a switch pane on the same case, the menu items being the pane's case
 * titles in order. Item and case numbers both start at 1, so an index passes between them
 * unchanged and 0 means no case. The pane is found by id on each use, and the methods cope with
 * its absence. A choice in the pop-up drives the pane through NotifyValueChanged; SetCase and
 * SetCaseIndex drive the pane first and then the pop-up.
 */
#include "framework/controls/switch_popup.h"

#include "framework/layout/attribute_readers.h"
#include "framework/views/context.h"
#include "framework/views/panes/switch_pane.h"

namespace Tarvo {
namespace {

// Sizes as the radio pop-up's builder gives them, then a switch pop-up.
class CSwitchPopupBuilder : public CPaneBuilderBase {
 public:
  using CPaneBuilderBase::CPaneBuilderBase;
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    // The radio pop-up's builder is looked up by name while measuring, not during static
    // initialisation, so the order in which the builders register does not matter. If it is not
    // found, the plain pane measuring is used.
    if (auto* radio = dynamic_cast<CPaneBuilderBase*>(FindViewBuilder("CRadioPopup"))) {
      radio->MeasureSpec(parent, context);
    } else {
      CPaneBuilderBase::MeasureSpec(parent, context);
    }
  }
  CView* CreatePane(CView* parent, CBuildContext& context) override { return new CSwitchPopup(parent, context); }
};

CSwitchPopupBuilder& SwitchPopupBuilder() {
  static CSwitchPopupBuilder builder("CSwitchPopup");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (SwitchPopupBuilder(), true);

}  // namespace

CSwitchPopup::CSwitchPopup(CView* supervisor, CBuildContext& description)
    : CRadioPopup(supervisor, description), switchPaneId_(ReadObjIDAttribute(description, "switch_id", 0)) {}

CSwitchPopup::~CSwitchPopup() { Detach(); }

// Null comes back without an id or a context, or when the view found is not a CSwitchPane, so each
// caller has to test the result.
CSwitchPane* CSwitchPopup::GetSwitchPane() const {
  CContext* context = GetContext();
  if (switchPaneId_ == CObjID{} || context == nullptr) return nullptr;
  return dynamic_cast<CSwitchPane*>(context->FindSubView(switchPaneId_, true));
}

CObjID CSwitchPopup::GetCurrentCaseId() const {
  const CSwitchPane* pane = GetSwitchPane();
  return pane != nullptr ? pane->GetCurrentCaseId() : CObjID{};
}

std::int32_t CSwitchPopup::GetCurrentIndex() const {
  const CSwitchPane* pane = GetSwitchPane();
  return pane != nullptr ? pane->GetCurrentIndex() : 0;
}

void CSwitchPopup::SetCase(CObjID id) {
  CSwitchPane* pane = GetSwitchPane();
  if (pane != nullptr) pane->SetCase(id);
  // The index is read back from the pane rather than taken from the request, so the pop-up shows
  // the case the pane really ended on.
  SetSelection(static_cast<std::uint32_t>(pane != nullptr ? pane->GetCurrentIndex() : 0), false);
}

void CSwitchPopup::SetCaseIndex(std::int32_t index) {
  CSwitchPane* pane = GetSwitchPane();
  if (pane != nullptr) pane->SetCaseIndex(index);
  SetSelection(static_cast<std::uint32_t>(pane != nullptr ? pane->GetCurrentIndex() : 0), false);
}

void CSwitchPopup::FillMenu() {
  RemoveAllItems(true, false);
  const CSwitchPane* pane = GetSwitchPane();
  const std::int32_t count = pane != nullptr ? pane->CountCases() : 0;
  for (std::int32_t index = 1; index <= count; ++index) {
    CString title;
    // A case that cannot be fetched still gets an item, with an empty title. Skipping it would
    // shift the later items against their case numbers.
    if (const CCasePane* found = pane->GetCase(index)) found->GetTitle(title);
    AppendTextItem(title, true, false);
  }
  SyncSelection(false);
}

void CSwitchPopup::SyncValue() { SetSelection(static_cast<std::uint32_t>(GetCurrentIndex()), false); }

// The items must exist before one of them is selected, so the menu is filled first. The switch
// pane has to be reachable through the context by now, or the menu stays empty until FillMenu runs
// again.
void CSwitchPopup::Initialize() {
  CRadioPopup::Initialize();
  FillMenu();
  SyncValue();
}

void CSwitchPopup::NotifyValueChanged(std::uint32_t third, std::uint32_t previous, std::uint32_t selection,
                                      bool tracking, bool post) {
  // Nothing is switched or passed on while the mouse is still tracking or when the selection stays
  // the same.
  if (selection == previous || tracking) return;
  // The pane changes before the base class sends its notice, so a receiver that asks for the
  // current case gets the new one.
  if (CSwitchPane* pane = GetSwitchPane()) pane->SetCaseIndex(static_cast<std::int32_t>(selection));
  CRadioPopup::NotifyValueChanged(third, previous, selection, false, post);
}

CViewBuilderBase* CSwitchPopupBuilderAnchor() { return &SwitchPopupBuilder(); }

}  // namespace Tarvo
