// The framework's lightweight alert: the system's own alert with a message, an explanation, an optional title and
// one of eight standard button sets, answering which button was pressed as an identifier ("Tarvo/Alert/Ok" for the
// default button, "Tarvo/Alert/Cancel" for the alternate one, "Tarvo/Alert/Other" for the third). Every error that
// reaches the user comes through it.
#pragma once

#include <cstdint>

#include "framework/core/registry/identifiers.h"
#include "framework/core/text/string.h"

namespace Tarvo {

// Made by every caller around the call; the alert reads nothing of it.
struct CAlertContext {};

// Button sets: 1 OK/Cancel, 2 Yes/No, 3 Yes/Cancel/No, 4 Retry/Cancel, 5 Retry/Abort/Ignore, 6 Save/Cancel/No,
// 7 Apply/Don't Apply, 8 Apply/Cancel/Don't Apply; anything else OK alone. Styles: 1 note, 2 and 3 caution, 4 stop.
// The flag is accepted and not used. Never throws: a failure answers "Tarvo/Alert/Cancel" with a beep.
CObjID ShowSystemAlert(const CAlertContext& context, std::int32_t buttonSet, std::int32_t style, bool flag,
                       const CString& message, const CString& explanation, const CString& title);

CObjID AlertOkId();
CObjID AlertCancelId();
CObjID AlertOtherId();
CObjID AlertOther2Id();

}  // namespace Tarvo
