#include "framework/views/gestures.h"

namespace Tarvo {
namespace {

// Rows by the sign of dx (negative, zero, positive), columns by the sign of dy (positive, zero, negative).
constexpr std::int32_t kDirections[3][3] = {{4, 0, 7}, {1, 3, 3}, {5, 2, 6}};

int Row(float dx) { return dx < 0 ? 0 : (dx == 0 ? 1 : 2); }
int Column(float dy) { return dy > 0 ? 0 : (dy == 0 ? 1 : 2); }

}  // namespace

CSwipeGesture::CSwipeGesture(const CMouseEvent& event, float dx, float dy)
    : CGesture(event), dx_(dx), dy_(dy), direction_(kDirections[Row(dx)][Column(dy)]) {}

CPointD GetPosition(const CGesture& gesture) { return gesture.GetEvent().where; }

}  // namespace Tarvo
