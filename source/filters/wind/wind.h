// Wind: streaks the image along its rows. From random columns of every row a short run carries a brighter pixel
// into its darker neighbours, by averaging (wind), copying (blast) or swapping (stagger), to the left or right.
//
// This is what the Wind dialog sees of the engine: the parameter record with its defaults, the current engine and
// the operations its preview calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/worker_set.h"

namespace Project {

enum class WindMethod : std::int16_t { Wind = 1, Blast = 2, Stagger = 3 };
enum class WindDirection : std::int16_t { Left = 10, Right = 11 };

// The parameter record that the host keeps between runs.
struct WindParams {
  std::int16_t method;       // WindMethod
  std::int16_t reserved[4];  // 1 whenever the record is written or read
  std::int16_t direction;    // WindDirection
};
static_assert(sizeof(WindParams) == 12);
static_assert(offsetof(WindParams, method) == 0);
static_assert(offsetof(WindParams, reserved) == 2);
static_assert(offsetof(WindParams, direction) == 10);

inline constexpr std::int16_t kWindReservedValue = 1;
inline constexpr WindParams kWindDefaults{
    static_cast<std::int16_t>(WindMethod::Wind),
    {kWindReservedValue, kWindReservedValue, kWindReservedValue, kWindReservedValue},
    static_cast<std::int16_t>(WindDirection::Left)};

// Rows handed over per advance, and entries of each start-column table.
inline constexpr std::int32_t kWindBandRows = 64;
inline constexpr std::size_t kWindTableEntries = 65536;
// A blast copies at most this many pixels from one start.
inline constexpr std::int32_t kWindBlastReach = 10;

struct WindEngine {
  WorkerSet* workers = nullptr;
  bool showDialog = false;
  bool previewRun = false;
  bool scaledPreview = true;
  std::int16_t method = 0;  // the working copy, edited by the dialog
  std::int16_t direction = 0;
  std::int16_t result = 0;
  abi::FilterRecord* record = nullptr;

  // The start columns of the runs, drawn at start: |r| and |r| mod the filter width.
  std::vector<std::uint16_t> magnitudes;
  std::vector<std::uint16_t> columns;
  std::int32_t tableWidth = 0;
};

void WindMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
WindEngine* CurrentWindEngine();

// Copies the input rows of the record's current output rectangle into the output and, on a band wider than two
// pixels, runs the rows of the method and direction over it. Also the dialog's preview render.
void WindCopyRows(WindEngine& engine);
// The dialog's preview preparation: nothing to do.
void WindPreparePreview(WindEngine& engine);
// Writes the parameter record: the defaults (true) or the engine's method and direction (false).
void WindResetParams(bool defaults);

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunWindDialog();
void ReserveWindPreview();

}  // namespace Project
