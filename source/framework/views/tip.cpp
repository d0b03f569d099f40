/*
 * Forwards tip operations to one shared table of callbacks, where an empty entry turns the call
 * into a no-op.
 */
#include "framework/views/tip.h"

namespace Tarvo {
namespace {

TipDisplay& Display() {
  static TipDisplay display;
  return display;
}

}  // namespace

CTip::~CTip() {
  // Lets the display drop its pointer before the tip's memory goes away.
  if (Display().forget != nullptr) Display().forget(this);
}

void CTip::HideCurrent() {
  if (Display().hideCurrent != nullptr) Display().hideCurrent();
}

void CTip::ClearStatusText() {
  if (Display().clearStatusText != nullptr) Display().clearStatusText();
}

void CTip::ShowTip(CTip* tip) {
  if (Display().showTip != nullptr) Display().showTip(tip);
}

void CTip::PostStatusText(CTip* tip) {
  if (Display().postStatusText != nullptr) Display().postStatusText(tip);
}

void SetTipDisplay(const TipDisplay& display) { Display() = display; }

}  // namespace Tarvo
