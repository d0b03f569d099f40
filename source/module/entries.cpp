// The 31 exported entries. Each stores 0 in the host's result and hands the call, with its plug-in's fixed number,
// to the dispatcher of its kind; which plug-in a number stands for is decided only here and in the factories.
#include <cstdint>

#include "abi/entry.h"
#include "host/dispatch/export_dispatch.h"
#include "host/dispatch/filter_dispatch.h"
#include "host/dispatch/format_dispatch.h"

// The declarations in the entry header give each its C name and its export.
#define LUMENVALE_ENTRY(name, dispatcher, number)                                                              \
  extern "C" void Entry##name(std::int16_t selector, void* block, std::intptr_t* data, std::int16_t* result) { \
    *result = 0;                                                                                               \
    Tarvo::dispatcher(selector, block, data, result, number);                                                  \
  }

LUMENVALE_ENTRY(BMP, FormatEntryDispatch, 0)
LUMENVALE_ENTRY(GIF, FormatEntryDispatch, 1)
LUMENVALE_ENTRY(AIFF, FormatEntryDispatch, 2)
LUMENVALE_ENTRY(OpenEXR, FormatEntryDispatch, 3)
LUMENVALE_ENTRY(PNG, FormatEntryDispatch, 4)
LUMENVALE_ENTRY(Targa, FormatEntryDispatch, 5)
LUMENVALE_ENTRY(ElectricImage, FormatEntryDispatch, 6)
LUMENVALE_ENTRY(ColorHalftone, FilterEntryDispatch, 7)
LUMENVALE_ENTRY(CropPhotos, FilterEntryDispatch, 8)
LUMENVALE_ENTRY(Crystallize, FilterEntryDispatch, 9)
LUMENVALE_ENTRY(Deinterlace, FilterEntryDispatch, 10)
LUMENVALE_ENTRY(Displace, FilterEntryDispatch, 11)
LUMENVALE_ENTRY(Extrude, FilterEntryDispatch, 12)
LUMENVALE_ENTRY(Fibers, FilterEntryDispatch, 13)
LUMENVALE_ENTRY(Hsbhsl, FilterEntryDispatch, 14)
LUMENVALE_ENTRY(LensFlare, FilterEntryDispatch, 15)
LUMENVALE_ENTRY(Mezzotint, FilterEntryDispatch, 16)
LUMENVALE_ENTRY(RadialBlur, FilterEntryDispatch, 17)
LUMENVALE_ENTRY(Ripple, FilterEntryDispatch, 18)
LUMENVALE_ENTRY(Pinch, FilterEntryDispatch, 19)
LUMENVALE_ENTRY(Pointillize, FilterEntryDispatch, 20)
LUMENVALE_ENTRY(Polar, FilterEntryDispatch, 21)
LUMENVALE_ENTRY(Shear, FilterEntryDispatch, 22)
LUMENVALE_ENTRY(SmartBlur, FilterEntryDispatch, 23)
LUMENVALE_ENTRY(Spherize, FilterEntryDispatch, 24)
LUMENVALE_ENTRY(Tiles, FilterEntryDispatch, 25)
LUMENVALE_ENTRY(Twirl, FilterEntryDispatch, 26)
LUMENVALE_ENTRY(Wave, FilterEntryDispatch, 27)
LUMENVALE_ENTRY(Wind, FilterEntryDispatch, 28)
LUMENVALE_ENTRY(ZigZag, FilterEntryDispatch, 29)
LUMENVALE_ENTRY(StrokecraftExport, ExportEntryDispatch, 30)
