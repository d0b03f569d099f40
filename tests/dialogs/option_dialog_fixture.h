// The option dialogs without a preview, on the offscreen twin: the filter's engine is given its parameters by the
// engine's own parameters step on a record of the test's, the dialog is built from the module's layout, and the
// test works its controls as a user does: a radio or a check box pressed, a text typed into a number field, OK or
// Cancel pressed. Cancel pressed with Option or Command held is Reset or Default.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "abi/filter_record.h"
#include "dialogs/base/dialog_ids.h"
#include "dialogs/base/p_dialog.h"
#include "dialogs/layouts/layout_check.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/windows/native/system_button.h"
#include "os/memory.h"

namespace Project::testing {

using EngineMain = void (*)(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                            std::int16_t* result);

class OptionDialogTest : public layout_check::LayoutTest {
 protected:
  static constexpr unsigned kCommandKey = 55;
  static constexpr unsigned kOptionKey = 58;

  ~OptionDialogTest() override {
    dialog_.reset();
    if (record_.parameters) Tarvo::os::DisposeHandle(record_.parameters);
  }

  // The engine's parameters step on the test's record: the engine takes the record and, unless it keeps its
  // values elsewhere, makes its parameters with their defaults.
  void StartEngine(EngineMain main, bool makesParameters = true) {
    std::int16_t result = 0;
    main(static_cast<std::int16_t>(Selector::Parameters), &record_, &data_, &result);
    ASSERT_EQ(result, 0);
    if (makesParameters) {
      ASSERT_NE(record_.parameters, nullptr);
    }
  }

  template <class Params>
  Params Stored() const {
    Params params{};
    std::memcpy(&params, *record_.parameters, sizeof(Params));
    return params;
  }

  template <class Params>
  void Store(const Params& params) {
    std::memcpy(*record_.parameters, &params, sizeof(Params));
  }

  // The dialog made and built from the named layout; it is then open and initialized.
  template <class Dialog>
  Dialog& Open(const std::string& layout) {
    std::unique_ptr<Dialog> dialog;
    if constexpr (std::is_constructible_v<Dialog, Tarvo::CExecutable*>) {
      dialog = std::make_unique<Dialog>(nullptr);
    } else {
      // A dialog that edits an engine is handed the one that the engine's main made, as a run hands it.
      typename Dialog::Engine* engine = CurrentEngine<typename Dialog::Engine>();
      EXPECT_NE(engine, nullptr);
      dialog = std::make_unique<Dialog>(nullptr, *engine);
    }
    Dialog& made = *dialog;
    const std::string text = layout_check::LayoutText(layout);
    EXPECT_FALSE(text.empty()) << layout;
    EXPECT_TRUE(made.LoadLayout(text.c_str())) << layout;
    dialog_ = std::move(dialog);
    return made;
  }

  template <class Control = Tarvo::CView>
  Control& Find(const char* id) {
    auto* control = dynamic_cast<Control*>(dialog_->FindSubView(Tarvo::CObjID(id), true));
    if (control == nullptr) ADD_FAILURE() << "no control " << id;
    return *control;
  }

  void Press(const char* id) { Find<Tarvo::CSystemButton>(id).Press(); }

  // The text replaces the field's text as typing does, and the field tells its supervisors.
  void Type(const char* id, const char* text) {
    auto& field = Find<Tarvo::CEditNumber>(id);
    field.SetText(Tarvo::CString(text), false);
    field.NativeTextChanged();
  }

  double Shown(const char* id) { return Find<Tarvo::CEditNumber>(id).GetValue(); }

  void PressCancelHolding(unsigned key) {
    twin_.SetKeyDown(key, true);
    dialog_->PollModifierKeys();
    Command(dialog_ids::CancelButton());
    twin_.SetKeyDown(key, false);
    dialog_->PollModifierKeys();
  }
  void Reset() { PressCancelHolding(kOptionKey); }
  void Default() { PressCancelHolding(kCommandKey); }
  void Cancel() { Press("Project/Dialog/CancelButton"); }
  void OK() { Press("Project/Dialog/OKButton"); }

  PDialog& Dialog() { return *dialog_; }

  abi::FilterRecord record_{};

 private:
  void Command(Tarvo::CObjID id) {
    Tarvo::CCommandMessage message(dialog_.get(), id);
    dialog_->HandleWindowCommand(message);
  }

  std::intptr_t data_ = 0;
  std::unique_ptr<PDialog> dialog_;
};

}  // namespace Project::testing
