// The 31 exported entries. Each stores 0 in the host's result and hands the call, with its plug-in's fixed number,
// to the dispatcher of its kind; the entries are made from the plug-in list of the entry header.
#include <cstdint>

#include "abi/entry.h"
#include "host/dispatch/export_dispatch.h"
#include "host/dispatch/filter_dispatch.h"
#include "host/dispatch/format_dispatch.h"

// The declarations in the entry header give each its C name and its export.
#define LUMENVALE_DEFINE_ENTRY(name, kind, number)                                                             \
  extern "C" void Entry##name(std::int16_t selector, void* block, std::intptr_t* data, std::int16_t* result) { \
    *result = 0;                                                                                               \
    Tarvo::kind##EntryDispatch(selector, block, data, result, number);                                         \
  }

LUMENVALE_PLUGINS(LUMENVALE_DEFINE_ENTRY)
