// The supervisor a dialog would be for the slider tests: it keeps every number value message that reaches it, and
// the plain tracker value messages apart.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/views/pane.h"
#include "framework/views/value_message.h"

namespace Tarvo::testing {

// One recorded number message. The four leading members can be brace-initialised without `what`,
// which then stays 0, so an expected list in a test needs no identifier.
struct Sent {
  std::int32_t phase;
  double value;
  double oldValue;
  double oldValue2;
  std::uint32_t what = 0;
  // `what` is left out on purpose of the comparison: {7, 5, 4, 4} equals a recorded message with
  // those numbers whichever control sent it. A test that cares about the sender has to check
  // `what` itself.
  friend bool operator==(const Sent& a, const Sent& b) {
    return a.phase == b.phase && a.value == b.value && a.oldValue == b.oldValue && a.oldValue2 == b.oldValue2;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Sent& sent) {
  return out << "{" << sent.phase << ", " << sent.value << ", " << sent.oldValue << ", " << sent.oldValue2 << "}";
}

class ValueRecorder : public CPane {
 public:
  explicit ValueRecorder(CView* supervisor, const CRectL& frame = CRectL{0, 0, 300, 200})
      : CPane(supervisor, frame, 0, 0, 0) {}
  // Detach runs in the destructor body, while the two vectors still exist.
  ~ValueRecorder() override { Detach(); }
  // The cast decides the list: a CValMsg of another value type fails it too and leaves just its
  // GetValue() in `plain`.
  bool DoValue(CValueMessage& message) override {
    if (auto* number = dynamic_cast<CValMsg<CNumber>*>(&message)) {
      sent.push_back({number->GetPhase(), number->value, number->oldValue, number->oldValue2, number->GetWhat()});
    } else {
      plain.push_back(message.GetValue());
    }
    return true;
  }
  std::vector<std::int32_t> Phases() const {
    std::vector<std::int32_t> phases;
    for (const Sent& s : sent) phases.push_back(s.phase);
    return phases;
  }
  std::vector<Sent> sent;
  std::vector<std::int32_t> plain;
};

}  // namespace Tarvo::testing
