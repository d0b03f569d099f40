// The pixel arithmetic of the scaler: one kernel for each pair of axis modes and each sample type (8-bit, 16-bit,
// 32-bit float), all made from one template. A kernel writes every sample of the destination part on every plane
// and reads only the source rectangle of the part. Both axes resampling means two passes, each rounded to the
// sample type: the horizontal pass first, into sample rows, then the vertical pass over those rows.
#pragma once

#include <cstdint>

#include "framework/pixmaps/plane_rows.h"
#include "framework/pixmaps/scale_weights.h"

namespace Tarvo {

// What a kernel takes besides its two descriptors. Entries start with the part's first column and row; the work
// rows hold the destination part's width of values.
template <class Sample>
struct ResampleWork {
  const ScaleWeight* horizontal = nullptr;
  const ScaleWeight* vertical = nullptr;
  double horizontalFactor = 1.0;
  double verticalFactor = 1.0;
  double* accumulators = nullptr;
  Sample* firstRow = nullptr;
  Sample* secondRow = nullptr;
};

template <class Sample, AxisMode horizontal, AxisMode vertical>
void Resample(const CPlaneRows& destination, const CPlaneRows& source, const ResampleWork<Sample>& work);

template <class Sample>
using ResampleKernel = void (*)(const CPlaneRows&, const CPlaneRows&, const ResampleWork<Sample>&);

// The kernel of a pair of modes, for one sample type.
template <class Sample>
ResampleKernel<Sample> ChooseKernel(AxisMode horizontal, AxisMode vertical);

inline constexpr auto ResampleCopyCopy8 = &Resample<std::uint8_t, AxisMode::Copy, AxisMode::Copy>;
inline constexpr auto ResampleAreaCopy8 = &Resample<std::uint8_t, AxisMode::Area, AxisMode::Copy>;
inline constexpr auto ResampleBilinearCopy8 = &Resample<std::uint8_t, AxisMode::Bilinear, AxisMode::Copy>;
inline constexpr auto ResampleCopyArea8 = &Resample<std::uint8_t, AxisMode::Copy, AxisMode::Area>;
inline constexpr auto ResampleAreaArea8 = &Resample<std::uint8_t, AxisMode::Area, AxisMode::Area>;
inline constexpr auto ResampleBilinearArea8 = &Resample<std::uint8_t, AxisMode::Bilinear, AxisMode::Area>;
inline constexpr auto ResampleCopyBilinear8 = &Resample<std::uint8_t, AxisMode::Copy, AxisMode::Bilinear>;
inline constexpr auto ResampleAreaBilinear8 = &Resample<std::uint8_t, AxisMode::Area, AxisMode::Bilinear>;
inline constexpr auto ResampleBilinearBilinear8 = &Resample<std::uint8_t, AxisMode::Bilinear, AxisMode::Bilinear>;
inline constexpr auto ResampleCopyCopy16 = &Resample<std::uint16_t, AxisMode::Copy, AxisMode::Copy>;
inline constexpr auto ResampleAreaCopy16 = &Resample<std::uint16_t, AxisMode::Area, AxisMode::Copy>;
inline constexpr auto ResampleBilinearCopy16 = &Resample<std::uint16_t, AxisMode::Bilinear, AxisMode::Copy>;
inline constexpr auto ResampleCopyArea16 = &Resample<std::uint16_t, AxisMode::Copy, AxisMode::Area>;
inline constexpr auto ResampleAreaArea16 = &Resample<std::uint16_t, AxisMode::Area, AxisMode::Area>;
inline constexpr auto ResampleBilinearArea16 = &Resample<std::uint16_t, AxisMode::Bilinear, AxisMode::Area>;
inline constexpr auto ResampleCopyBilinear16 = &Resample<std::uint16_t, AxisMode::Copy, AxisMode::Bilinear>;
inline constexpr auto ResampleAreaBilinear16 = &Resample<std::uint16_t, AxisMode::Area, AxisMode::Bilinear>;
inline constexpr auto ResampleBilinearBilinear16 = &Resample<std::uint16_t, AxisMode::Bilinear, AxisMode::Bilinear>;
inline constexpr auto ResampleCopyCopyFloat = &Resample<float, AxisMode::Copy, AxisMode::Copy>;
inline constexpr auto ResampleAreaCopyFloat = &Resample<float, AxisMode::Area, AxisMode::Copy>;
inline constexpr auto ResampleBilinearCopyFloat = &Resample<float, AxisMode::Bilinear, AxisMode::Copy>;
inline constexpr auto ResampleCopyAreaFloat = &Resample<float, AxisMode::Copy, AxisMode::Area>;
inline constexpr auto ResampleAreaAreaFloat = &Resample<float, AxisMode::Area, AxisMode::Area>;
inline constexpr auto ResampleBilinearAreaFloat = &Resample<float, AxisMode::Bilinear, AxisMode::Area>;
inline constexpr auto ResampleCopyBilinearFloat = &Resample<float, AxisMode::Copy, AxisMode::Bilinear>;
inline constexpr auto ResampleAreaBilinearFloat = &Resample<float, AxisMode::Area, AxisMode::Bilinear>;
inline constexpr auto ResampleBilinearBilinearFloat = &Resample<float, AxisMode::Bilinear, AxisMode::Bilinear>;

}  // namespace Tarvo
