/*
 * Opens a slider window from a small button-like pane and keeps the value chosen there. Click
 * makes the pop-up on the first press inside the pane, reuses it afterwards and hands it the
 * current value and range at each opening. Changes come back through DoValue, which stores the
 * number and sends it on under the pane's own identifier, while DoCommand hears that the pop-up
 * has closed. The bits in state_ link clicking, mouse tracking and drawing. The builder fills in
 * the sizes a layout leaves open, measuring with the same kind of graphic the pane draws.
 */
#include "framework/controls/sliders/popup_slider.h"

#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kNoGraphicSide = 16;
constexpr std::int32_t kDefaultPositions = 101;

CButtonGraphic* NoGraphic() { return nullptr; }

// A function-local static is constructed on first use, so the builder is ready even when another
// file's static initializer asks for it first.
CPopupSliderBuilder& PopupSliderBuilder() {
  static CPopupSliderBuilder builder("CPopupSlider");
  return builder;
}

// The comma expression runs for its side effects: it constructs the builder and the pop-up's
// identifier during static initialization, before a layout needs them.
[[maybe_unused]] const bool kRegistered = (PopupSliderBuilder(), CPopupSlider::PopupID(), true);

CObjID PopupClosedCommand() {
  static const CObjID name("Tarvo/Message/PopupClosed");
  return name;
}

// Moves each side inwards by its own amount: {0, 0, 20, 20} inset by {3, 2, 3, 4} gives {3, 2, 17,
// 16}. Insets larger than the rectangle turn it inside out, so Draw tests the result for
// emptiness.
CRectL Inset(const CRectL& rect, const CRectL& by) {
  return {rect.left + by.left, rect.top + by.top, rect.right - by.right, rect.bottom - by.bottom};
}

CRectL InsetsOf(const CButtonGraphic* graphic) {
  CRectL insets;
  if (graphic != nullptr) graphic->GetInsets(insets);
  return insets;
}

}  // namespace

std::unique_ptr<CButtonGraphic> MakeLayoutGraphic(const CBuildContext& description) {
  CString name;
  std::int32_t style = 0;
  // Either attribute is enough. The values found are not used here; the graphic is made from the
  // description itself.
  if (!FindStringAttribute(description, "button_style_class", name) &&
      !FindIntAttribute(description, "button_style", style)) {
    return nullptr;
  }
  return std::unique_ptr<CButtonGraphic>(CreateButtonGraphicForLayout(description, &NoGraphic));
}

CObjID CPopupSlider::PopupID() {
  static const CObjID id("tarvo/popupSlider/popup");
  return id;
}

// The value, range and look are read once from the layout. CSliderControl stores its three numbers
// as given, so the body has to constrain them before anything reads them.
CPopupSlider::CPopupSlider(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, ViewOption::kTarget | ViewOption::kInvalidOnActivate, 0),
            ReadViewBinding(description, 0, 0, 0), ReadViewId(description, CObjID{})),
      CSliderControl(ReadSliderValue(description, 0), ReadSliderMinimum(description, 0),
                     ReadSliderMaximum(description, 0)),
      controlSize_(ReadControlSize(description, 0)),
      orientation_(ReadControlOrient(description, 0)),
      tickMode_(ReadSliderTicks(description, 0)),
      tickLocation_(ReadSliderTickLoc(description, 0)),
      buttonStyle_(ReadButtonStyle(description, 0)),
      icon_(ReadIcon(description)),
      iconOffset_(ReadIconOffset(description, CPointL{})),
      anchorX_(ReadPopupPosX(description, 0)),
      anchorY_(ReadPopupPosY(description, 1)),
      placementX_(ReadMenuPosX(description, 0)),
      placementY_(ReadMenuPosY(description, 0)),
      sliderLength_(ReadSliderPositions(description, kDefaultPositions)),
      minorIncrement_(ReadMinorIncrement(description, 1)),
      majorIncrement_(ReadMajorIncrement(description)) {
  Constrain();
  graphic_ = MakeLayoutGraphic(description);
  // The graphic keeps a plain pointer back to this pane, so it must not outlive the pane.
  if (graphic_ != nullptr) graphic_->view = this;
}

CPopupSlider::~CPopupSlider() { Detach(); }

// The pop-up goes first, because it was made with this pane as its owner and needs the pane whole
// while it closes. The destructor calls this again after an earlier detach; resetting the empty
// pointers then does nothing.
void CPopupSlider::Detach() {
  popup_.reset();
  CPane::Detach();
  graphic_.reset();
}

void CPopupSlider::SetValueRange(double value, double minimum, double maximum) {
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  Constrain();
  // The pop-up receives the constrained numbers, not the arguments, so both controls hold the same
  // triple.
  if (popup_ != nullptr) popup_->SetValueRange(value_, minimum_, maximum_);
}

void CPopupSlider::SetPopupPlacement(double anchorX, double anchorY, double placementX, double placementY) {
  anchorX_ = anchorX;
  anchorY_ = anchorY;
  placementX_ = placementX;
  placementY_ = placementY;
}

void CPopupSlider::SetButtonState(std::int32_t state) {
  constexpr std::int32_t kShownBits = kPopupShowing | kRollover;
  // Bits outside the mask are neither compared nor stored, so a caller can pass a whole state word
  // without disturbing the others.
  if ((state & kShownBits) == (state_ & kShownBits)) return;
  state_ = (state_ & ~kShownBits) | (state & kShownBits);
  InvalidateVisible();
}

// With left 10, right 31 and an anchor of 0.5, x is 10 + 10.5 = 20.5, truncated to 20. The layout
// defaults of 0 and 1 put the anchor at the lower left corner. The point stays in the coordinates
// of the rectangle; Click converts it to the screen.
void CPopupSlider::GetPopupAnchor(const CRectL& rect, CPointL& point, double& placementX, double& placementY) const {
  point = {static_cast<std::int32_t>(rect.left + (rect.right - rect.left) * anchorX_),
           static_cast<std::int32_t>(rect.top + (rect.bottom - rect.top) * anchorY_)};
  placementX = placementX_;
  placementY = placementY_;
}

CRectL CPopupSlider::FaceRect() const { return Inset(GetBounds(), InsetsOf(graphic_.get())); }

void CPopupSlider::Click(const CMouseClick& click) {
  if (!IsEnabled() || !IsViewActive()) return;
  const CRectL bounds = GetBounds();
  // Right and bottom are exclusive, so a press exactly on them counts as outside.
  if (click.where.x < bounds.left || click.where.x >= bounds.right || click.where.y < bounds.top ||
      click.where.y >= bounds.bottom) {
    // The cast gives null when the pane does not sit in a pop-up window.
    CPopup::CloseAbove(dynamic_cast<CPopup*>(GetWindow()), true);
    return;
  }
  // Length, size, orientation, ticks and increments are fixed when the pop-up is made; only the
  // value and range are renewed at later openings.
  if (popup_ == nullptr) {
    popup_ =
        std::make_unique<CSliderPopup>(this, sliderLength_, PopupID(), controlSize_, orientation_, tickMode_,
                                       tickLocation_, value_, minimum_, maximum_, minorIncrement_, majorIncrement_);
  }
  if (popup_->IsOpen()) {
    // The bit is cleared before closing, so when the closed command reaches DoCommand,
    // SetButtonState finds no change and does not redraw again.
    state_ &= ~kPopupShowing;
    InvalidateVisible();
    CPopup::CloseThrough(popup_.get(), true);
    return;
  }
  state_ |= kPopupShowing;
  InvalidateVisible();
  // The pop-up keeps itself on the screen when it is shown.
  CPointL anchor;
  double placementX = 0;
  double placementY = 0;
  GetPopupAnchor(bounds, anchor, placementX, placementY);
  LocalToScreen(anchor);
  CMouseClick global = click;
  LocalToScreen(global.where);
  // Recorded before the pop-up opens, since the press handed to it may start the tracking whose
  // end is measured against this time.
  openedAt_ = click.time;
  popup_->SetValueRange(value_, minimum_, maximum_);
  popup_->OpenAndClick(global, anchor, RoundToNearest, placementX, placementY);
}

// The time runs from the press that opened the pop-up, not from the start of the latest drag. With
// an interval of 0.5 seconds and an opening at 10.0, tracking that ends at 10.3 leaves the pop-up
// open, while a drag ending at 12.0 closes it.
void CPopupSlider::SliderTrackingEnded(CSystemTime ended) {
  if (ended.Seconds() - openedAt_.Seconds() <= GetDoubleClickInterval() || popup_ == nullptr) return;
  state_ &= ~kPopupShowing;
  CPopup::CloseThrough(popup_.get(), true);
  InvalidateVisible();
}

bool CPopupSlider::DoCommand(CCommandMessage& message) {
  // The source is compared as a CMessenger pointer so that both sides refer to the same base
  // subobject. A closed command from another pop-up goes on to CPane.
  if (message.GetWhat() == PopupClosedCommand() && popup_ != nullptr &&
      message.GetSource() == static_cast<CMessenger*>(popup_.get())) {
    SetButtonState(state_ & ~kPopupShowing);
    return true;
  }
  return CPane::DoCommand(message);
}

bool CPopupSlider::DoValue(CValueMessage& message) {
  auto* number = dynamic_cast<CValMsg<CNumber>*>(&message);
  if (number == nullptr || number->GetWhat() != PopupID()) return CPane::DoValue(message);
  // Stored directly instead of through SetValueRange, which would send the number back to the
  // pop-up it came from.
  value_ = number->value;
  PassNumberOn(*this, GetID(), *number, number->value);
  return true;
}

void CPopupSlider::MouseEntered() { SetButtonState(state_ | kRollover); }

// Runs for every move, but SetButtonState returns early once the rollover bit is set, so moving
// costs no redraw.
void CPopupSlider::MouseMovedWithin(const CMouseEvent&) { SetButtonState(state_ | kRollover); }

void CPopupSlider::MouseExited() { SetButtonState(state_ & ~kRollover); }

void CPopupSlider::Draw(const CUpdateArea& area) {
  const CRectL face = FaceRect();
  // Without a graphic or room for its face, only the background is drawn, and the icon is left out
  // too.
  if (graphic_ == nullptr || face.IsEmpty()) {
    DrawBehind(area);
    return;
  }
  UpdateGraphicState(*graphic_, IsEnabled(), IsViewActive(), (state_ & kPopupShowing) != 0, (state_ & kRollover) != 0,
                     false);
  graphic_->rect = face;
  DrawGraphicOnFace(*this, *graphic_, area, face);
  DrawIcon(area, face);
}

void CPopupSlider::DrawIcon(const CUpdateArea& area, const CRectL& rect) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  const CPicture picture =
      icon_.GetPictureForState(IsEnabled(), IsViewActive(), (state_ & kPopupShowing) != 0, (state_ & kRollover) != 0);
  if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return;
  const CPointL centre{(rect.left + rect.right) / 2 + iconOffset_.x, (rect.top + rect.bottom) / 2 + iconOffset_.y};
  // The right and bottom edges are counted from the left and top, so an odd size is not cut by the
  // halving: a picture 15 wide centred on 10 runs from 3 to 18.
  const CRectL at{centre.x - picture.GetWidth() / 2, centre.y - picture.GetHeight() / 2,
                  centre.x - picture.GetWidth() / 2 + picture.GetWidth(),
                  centre.y - picture.GetHeight() / 2 + picture.GetHeight()};
  port->SetClip(area.Region());
  port->DrawPicture(picture, at);
}

CPointL CPopupSlider::GetMinimumSize() const {
  const CRectL insets = InsetsOf(graphic_.get());
  std::int32_t width = icon_.GetWidth();
  std::int32_t height = icon_.GetHeight();
  // Width and height fall back separately, so an icon lacking one dimension still supplies the
  // other.
  if (width <= 0) width = graphic_ != nullptr ? graphic_->GetContentWidth() : kNoGraphicSide;
  if (height <= 0) height = graphic_ != nullptr ? graphic_->GetContentHeight() : kNoGraphicSide;
  return {width + insets.left + insets.right, height + insets.top + insets.bottom};
}

void CPopupSliderBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // Made only to be measured and freed on return; the pane makes its own in its constructor.
  const std::unique_ptr<CButtonGraphic> graphic = MakeLayoutGraphic(context);
  const CRectL insets = InsetsOf(graphic.get());
  if (!CBuildContext::IsGiven(context.width)) {
    context.width = ReadInteriorWidth(context, graphic != nullptr ? graphic->GetContentWidth() : kNoGraphicSide) +
                    insets.left + insets.right;
  }
  if (!CBuildContext::IsGiven(context.height)) {
    context.height = ReadInteriorHeight(context, graphic != nullptr ? graphic->GetContentHeight() : kNoGraphicSide) +
                     insets.top + insets.bottom;
  }
  CPaneBuilder<CPopupSlider, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

// A reference to this function from elsewhere makes the linker keep this object file when it comes
// from a static library, and with it the registration above.
CViewBuilderBase* CPopupSliderBuilderAnchor() { return &PopupSliderBuilder(); }

}  // namespace Tarvo
