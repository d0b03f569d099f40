// Small helpers beside the executable tree: the byte hash of the framework's name tables, rounding and angles.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvo {

// The number of buckets of the string table and the name registries.
inline constexpr std::uint32_t kNameTableBuckets = 1021;

std::size_t SafeStrLen(const char* text);

// The bytes read as one big-endian base-256 number, reduced modulo the bucket count; 0 for no bytes.
std::uint32_t HashBytes(const void* bytes, std::size_t length, std::uint32_t bucketCount);

inline constexpr double kPi = 3.141592653589793;

double RadiansToDegrees(double angle);
double DegreesToRadians(double angle);
double TruncateTowardZero(double x);
double RoundHalfAwayFromZero(double x);
double FloorValue(double x);
double CeilValue(double x);
bool IsWithinTolerance(double value, double target, double tolerance);
double Cotangent(double angle);
double Cosecant(double angle);
double Secant(double angle);

}  // namespace Tarvo
