// Which host procedure each sampler calls, with what, after clamping.
#include <gtest/gtest.h>

#include <vector>

#include "filters/common/samplers.h"

namespace Project {
namespace {

// One recorded host call. Coordinates are copied and widened to 64 bits, so the 32-bit and 64-bit
// procedures are compared in the same way. The data addresses are kept to show which plane a call
// began at.
struct Call {
  const char* procedure;
  const void* source;
  void* destination;
  abi::Rect32 sourceBounds;
  std::int32_t planes;
  std::vector<std::int64_t> coordinates;
};
// The procedures are plain functions with no context argument, so they have to record into a
// global. SetUp empties it before each test.
std::vector<Call> gCalls;

// Copies the coordinates as they stand when the host is called, thus after any clamping, and
// answers 0 for success. A one-plane descriptor counts as one plane; the other kind tells its own
// number.
template <class Desc, class Coordinate>
abi::HostResult Record(const char* name, const Desc* source, Desc* destination, const abi::Rect32* area,
                       const Coordinate* coordinates, int perPoint) {
  Call call{name, source->data, destination->data, source->bounds, 1, {}};
  if constexpr (std::is_same_v<Desc, abi::ImagePlanesDesc>) call.planes = destination->planes;
  // perPoint is 1 for rows and 2 for points. The fixture's area of one row and two columns gives 1
  // * 2 * 2 = 4 numbers for a map of points.
  const std::int64_t points = std::int64_t{area->bottom - area->top} * (area->right - area->left) * perPoint;
  call.coordinates.assign(coordinates, coordinates + points);
  gCalls.push_back(call);
  return 0;
}

// The six procedures differ in the name they record, the descriptor and coordinate types, and the
// numbers per point. Their last argument is dropped, so these tests don't check what the samplers
// pass there.
abi::HostResult OneD(const abi::ImagePlaneDesc* s, abi::ImagePlaneDesc* d, const abi::Rect32* a, const abi::Fixed* c,
                     std::int16_t) {
  return Record("1D", s, d, a, c, 1);
}
abi::HostResult TwoD(const abi::ImagePlaneDesc* s, abi::ImagePlaneDesc* d, const abi::Rect32* a, const abi::Fixed* c,
                     std::int16_t) {
  return Record("2D", s, d, a, c, 2);
}
abi::HostResult OneDPlanes(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                           const abi::Fixed* c, std::int16_t) {
  return Record("1D planes", s, d, a, c, 1);
}
abi::HostResult TwoDPlanes(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                           const abi::Fixed* c, std::int16_t) {
  return Record("2D planes", s, d, a, c, 2);
}
abi::HostResult OneDPlanes64(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                             const std::int64_t* c, std::int16_t) {
  return Record("1D planes 64", s, d, a, c, 1);
}
abi::HostResult TwoDPlanes64(const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                             const std::int64_t* c, std::int16_t) {
  return Record("2D planes 64", s, d, a, c, 2);
}

// The source spans rows 0 to 50 and columns 0 to 100. The unequal sides make a coordinate clamped
// against the wrong axis visible.
class SamplerCalls : public testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    // Pairs such as OneD and TwoD share one function type, so the compiler would accept them
    // swapped; the recorded names are what shows the order is right.
    services_ = abi::ImageServicesProcs{4, 6, OneD, TwoD, OneDPlanes, TwoDPlanes, OneDPlanes64, TwoDPlanes64};
    // The record points at the fixture's own table, so a test can change services_ after SetUp and
    // the samplers see it.
    record_.imageServicesProcs = &services_;
    source_.data = sourceBytes_;
    source_.vertical = {0, 50};
    source_.horizontal = {0, 100};
    target_.data = targetBytes_;
    target_.rows = 1;
    target_.columns = 2;
    target_.planes = 3;
  }

  // One pixel in 16.16 fixed point; 0x8000 is half of it.
  static constexpr std::int64_t kPixel = 65536;
  abi::ImageServicesProcs services_{};
  abi::FilterRecord record_{};
  std::uint8_t sourceBytes_[16]{};
  std::uint8_t targetBytes_[16]{};
  SampleSource source_;
  SampleTarget target_;
};

TEST_F(SamplerCalls, PointsGoToTheSeveralPlaneFormClampedByAxis) {
  MapPoint points[] = {{-kPixel, 120 * kPixel}, {60 * kPixel, -kPixel}};
  SamplePoints2D(record_, points, source_, target_, 0);
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_STREQ(gCalls[0].procedure, "2D planes");
  EXPECT_EQ(gCalls[0].planes, 3);
  EXPECT_EQ(gCalls[0].sourceBounds.bottom, 50);
  EXPECT_EQ(gCalls[0].sourceBounds.right, 100);
  // Numbers run vertical, then horizontal, for each point. Row -1 rises to half a pixel and column
  // 120 falls to 99.5; row 60 falls to 49.5 and column -1 rises to half a pixel.
  const std::vector<std::int64_t> clamped = {0x8000, 99 * kPixel + 0x8000, 49 * kPixel + 0x8000, 0x8000};
  EXPECT_EQ(gCalls[0].coordinates, clamped);
}

TEST_F(SamplerCalls, VersionThreeSamplesOnePlaneAtATime) {
  services_.version = 3;
  MapPoint points[] = {{kPixel, kPixel}, {2 * kPixel, 2 * kPixel}};
  SamplePoints2D(record_, points, source_, target_, 1);
  ASSERT_EQ(gCalls.size(), 3u);
  for (int plane = 0; plane < 3; ++plane) {
    EXPECT_STREQ(gCalls[plane].procedure, "2D");
    // Each plane's call starts one byte further on in both the source and the destination.
    EXPECT_EQ(gCalls[plane].source, sourceBytes_ + plane);
    EXPECT_EQ(gCalls[plane].destination, targetBytes_ + plane);
  }
  // The deep samplers take the 64-bit form whatever the version.
  gCalls.clear();
  WideMapPoint wide[] = {{kPixel, 200 * kPixel}, {-5, 3}};
  SamplePoints2DDeep(record_, wide, source_, target_, 1);
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_STREQ(gCalls[0].procedure, "2D planes 64");
  // Method 1 keeps 128 from the edges instead of half a pixel. Column 200 becomes 99 pixels plus
  // 128, and both -5 and 3 become 128: the 3 is inside the source but closer to the edge than the
  // margin.
  EXPECT_EQ(gCalls[0].coordinates, (std::vector<std::int64_t>{kPixel, 99 * kPixel + 128, 128, 128}));
}

// A row map has one number per point. 150 pixels comes down to column 99, not to 49 as the
// vertical range would have it. Method 0 leaves half a pixel at the edge, method 2 leaves 128.
TEST_F(SamplerCalls, RowsClampTheHorizontalCoordinateOnly) {
  abi::Fixed row[] = {-kPixel, 150 * kPixel};
  SampleRows1D(record_, row, source_, target_, 0);
  std::int64_t deep[] = {-kPixel, 150 * kPixel};
  SampleRows1DDeep(record_, deep, source_, target_, 2);
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_STREQ(gCalls[0].procedure, "1D planes");
  EXPECT_EQ(gCalls[0].coordinates, (std::vector<std::int64_t>{0x8000, 99 * kPixel + 0x8000}));
  EXPECT_STREQ(gCalls[1].procedure, "1D planes 64");
  EXPECT_EQ(gCalls[1].coordinates, (std::vector<std::int64_t>{128, 99 * kPixel + 128}));
}

TEST_F(SamplerCalls, APlaneMapIsOneCallOfTheOnePlaneForm) {
  MapPoint points[] = {{0, 0}, {kPixel, kPixel}};
  // The target still has three planes and the table is at version 4, yet the one-plane form is
  // called, and once.
  SamplePlane2D(record_, points, source_, target_, 0);
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_STREQ(gCalls[0].procedure, "2D");
  // Nothing is clamped for an empty destination.
  target_.rows = 0;
  // Clamping would turn this -5 into 0x8000, so finding it unchanged shows the points were left
  // alone.
  points[0].vertical = -5;
  SamplePoints2D(record_, points, source_, target_, 0);
  EXPECT_EQ(points[0].vertical, -5);
}

}  // namespace
}  // namespace Project
