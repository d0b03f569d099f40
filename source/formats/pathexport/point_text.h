#pragma once

#include <cstdint>
#include <string>

// Point sizes in 16.16 fixed point as the bounding-box comments write them: the integer form truncates toward zero,
// the decimal form keeps at most four truncated decimals without trailing zeros.
namespace Project {

std::string IntegerPoints(std::int32_t fixed);
std::string DecimalPoints(std::int32_t fixed);

// floor((72 / (resolution / 65536)) * pixels * 65536 + 0.5), or false when the side is above 32767 points.
bool PointsFromPixels(std::int32_t pixels, std::int32_t resolution, std::int32_t& points);

}  // namespace Project
