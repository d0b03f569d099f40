#include "framework/pixmaps/core_links.h"

#include <cerrno>
#include <cmath>

namespace Tarvo::pixcore {

std::int32_t StatusFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return -43;
    case ENOMEM:
      return -41;
    case EACCES:
      return -54;
    case EEXIST:
      return -48;
    case EINVAL:
      return -37;
    case ENOSPC:
      return -34;
    default:
      return -36;
  }
}

double RoundHalfAwayFromZero(double x) { return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

}  // namespace Tarvo::pixcore
