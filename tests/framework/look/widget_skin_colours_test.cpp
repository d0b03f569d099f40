// The theme colour of every face in every state, read from single pixels that a face covers fully: the frame on the
// outer half-unit ring, the fill well inside.
#include <cairo.h>
#include <gtest/gtest.h>

#include "framework/drawing/surface_port.h"
#include "framework/look/widget_skin.h"
#include "look_fixture.h"

namespace Tarvo::testing {
namespace {

// Each channel within one step of the expected blend.
void ExpectBlend(std::uint32_t actual, std::uint32_t over, std::uint32_t under, double alpha, double within = 1.5) {
  for (int shift : {16, 8, 0}) {
    const double expected = alpha * ((over >> shift) & 0xFF) + (1 - alpha) * ((under >> shift) & 0xFF);
    EXPECT_NEAR(static_cast<double>((actual >> shift) & 0xFF), expected, within) << shift;
  }
}

class SkinColours : public ::testing::Test {
 protected:
  SkinColours() { process_.level = 0; }
  ~SkinColours() override {
    cairo_surface_destroy(surface_);
    ShutdownServices();
  }

  void Clear() {
    cairo_t* context = cairo_create(surface_);
    cairo_set_source_rgb(context, 1, 0, 1);
    cairo_paint(context);
    cairo_destroy(context);
  }
  std::uint32_t Pixel(int x, int y) {
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  static std::uint32_t Theme(int index) { return *GetDrawTools(true)->GetColor(index) & 0xFFFFFF; }
  CWidgetSkin Skin() { return CWidgetSkin(nullptr, CRectL{0, 0, 100, 60}, &port_); }

  LookProcess process_;
  cairo_surface_t* surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 60);
  CSurfacePort port_{surface_};
};

TEST_F(SkinColours, ToggleFacesTakeTheirFillAndFrameByState) {
  struct Case {
    SkinCheckValue value;
    bool pressed, enabled, emphasis;
    int fill, frame;
  };
  const Case cases[] = {
      {SkinCheckValue::kOff, false, true, false, 31, 32},    {SkinCheckValue::kMixed, false, true, false, 31, 32},
      {SkinCheckValue::kOn, false, true, false, 37, 37},     {SkinCheckValue::kOff, false, true, true, 31, 41},
      {SkinCheckValue::kOn, false, true, true, 37, 41},      {SkinCheckValue::kOff, true, true, false, 33, 34},
      {SkinCheckValue::kOn, true, true, true, 38, 38},       {SkinCheckValue::kMixed, true, true, false, 33, 34},
      {SkinCheckValue::kOff, false, false, false, 35, 36},   {SkinCheckValue::kOn, true, false, true, 39, 39},
      {SkinCheckValue::kMixed, false, false, false, 35, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.value) << " pressed " << c.pressed << " enabled " << c.enabled
                                      << " emphasis " << c.emphasis);
    Clear();
    Skin().DrawCheckBox({0, 0, 20, 16}, c.value, c.pressed, c.enabled, c.emphasis);
    EXPECT_EQ(Pixel(0, 8), Theme(0));        // background without a pane
    EXPECT_EQ(Pixel(2, 8), Theme(c.frame));  // the box's left edge
    EXPECT_EQ(Pixel(5, 4), Theme(c.fill));   // inside the box, clear of the mark
    const bool selected = c.value == SkinCheckValue::kOn;
    // Two pixels that the mark of width 2 covers fully, one on each stroke; a mixed box shows none.
    if (c.enabled) {
      EXPECT_EQ(Pixel(6, 9), selected ? Theme(40) : Theme(c.fill));
      EXPECT_EQ(Pixel(9, 7), selected ? Theme(40) : Theme(c.fill));
    }
    if (c.value == SkinCheckValue::kMixed) continue;
    Clear();
    Skin().DrawRadioButton({40, 0, 60, 16}, selected, c.pressed, c.enabled, c.emphasis);
    EXPECT_EQ(Pixel(40, 8), Theme(0));
    EXPECT_EQ(Pixel(45, 8), Theme(c.fill));
    if (c.enabled) {
      EXPECT_EQ(Pixel(48, 8), selected ? Theme(40) : Theme(c.fill));  // the dot
    }
    // The ring at its leftmost point: a stroke of width 1 on the circle through x = 42 covers a little under half of
    // column 41 (a stroke of 2 would cover nearly all of it) and leaves column 40 to the background.
    ExpectBlend(Pixel(41, 8), Theme(c.frame), Theme(0), 0.46, 6);
    EXPECT_EQ(Pixel(40, 8), Theme(0));
  }
}

TEST_F(SkinColours, ButtonFacesTakeTheirFillAndFrameByState) {
  struct Case {
    bool pressed, enabled, isDefault;
    int fill, frame;
  };
  const Case cases[] = {{false, true, false, 42, 43}, {false, true, true, 42, 49},  {true, true, true, 44, 45},
                        {true, true, false, 44, 45},  {false, false, true, 46, 47}, {true, false, false, 46, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pressed " << c.pressed << " enabled " << c.enabled << " default "
                                      << c.isDefault);
    Clear();
    Skin().DrawPushButton({0, 0, 40, 20}, 0, c.pressed, c.enabled, c.isDefault);
    EXPECT_EQ(Pixel(0, 10), Theme(0));
    EXPECT_EQ(Pixel(1, 10), Theme(c.frame));
    EXPECT_EQ(Pixel(20, 1), Theme(c.frame));
    EXPECT_EQ(Pixel(20, 10), Theme(c.fill));
    Clear();
    Skin().DrawPopupButton({0, 24, 60, 44}, c.pressed, c.enabled, c.isDefault);
    EXPECT_EQ(Pixel(0, 34), 0xFF00FFu);  // no background
    EXPECT_EQ(Pixel(1, 34), Theme(c.frame));
    EXPECT_EQ(Pixel(20, 34), Theme(c.fill));
    // The chevron's middle vertex: (right - 9, m + 3) with m = top + (height - 2) / 2 = 33.
    if (c.enabled) {
      EXPECT_NE(Pixel(51, 35), Theme(c.fill));
    }
  }
}

TEST_F(SkinColours, SliderAndDialPartsTakeTheirColours) {
  Clear();
  Skin().DrawSliderTrack({0, 0, 40, 8});
  EXPECT_EQ(Pixel(20, 4), Theme(51));
  Skin().DrawSliderThumb({50, 0, 61, 20}, true, false);  // tip (55, 0), shoulders at y 11, base at y 19
  EXPECT_EQ(Pixel(55, 14), Theme(52));
  // The base line lies on y = 19: half of row 19 is its stroke over nothing drawn.
  ExpectBlend(Pixel(55, 19), Theme(55), 0xFF00FF, 0.5, 6);
  Skin().DrawAngleDial({0, 20, 30, 50}, CPointL{15, 35});
  EXPECT_EQ(Pixel(15, 35), Theme(59));  // the indicator dot
  EXPECT_EQ(Pixel(8, 30), 0xFF00FFu);   // inside the circle, away from the dot: nothing drawn
}

class OffsetPane final : public CSkinPane {
 public:
  CPointL GetSkinOffset() const override { return {10, 5}; }
  CBrush GetSkinBrush() const override { return CBrush(0x123456, kCopyTransfer); }
};

TEST_F(SkinColours, APaneMovesTheFaceAndGivesItsBackgroundAndTheContextIsLeftAsItWas) {
  Clear();
  cairo_t* context = port_.GetGraphicsContext();
  ASSERT_NE(context, nullptr);
  cairo_set_line_width(context, 3);
  const OffsetPane pane;
  CWidgetSkin(&pane, CRectL{0, 0, 40, 20}, &port_).DrawPushButton({0, 0, 40, 20}, 0, false, true, false);
  EXPECT_EQ(Pixel(10, 15), 0x123456u);  // the pane's brush behind the face, at the pane's offset
  EXPECT_EQ(Pixel(11, 15), Theme(43));  // the frame, one in from the face's left edge
  EXPECT_EQ(Pixel(30, 15), Theme(42));  // the fill
  EXPECT_EQ(Pixel(9, 15), 0xFF00FFu);   // left of the pane nothing is drawn
  EXPECT_EQ(Pixel(30, 25), 0xFF00FFu);  // nor below the face
  EXPECT_EQ(cairo_get_line_width(context), 3);
  EXPECT_EQ(cairo_get_operator(context), CAIRO_OPERATOR_OVER);
}

}  // namespace
}  // namespace Tarvo::testing
