// A validator for the tests of edit strings: it answers what the test sets and counts and records its calls.
#pragma once

#include "framework/windows/edit/edit_string.h"

namespace Tarvo::testing {

struct ScriptedValidator {
  bool accept = false;
  int asked = 0;
  bool interactive = false;

  void Install(CEditString* field) {
    field->SetValidator(
        [](CEditString*, void* data, bool isInteractive) {
          auto* self = static_cast<ScriptedValidator*>(data);
          ++self->asked;
          self->interactive = isInteractive;
          return self->accept;
        },
        this);
  }
};

}  // namespace Tarvo::testing
