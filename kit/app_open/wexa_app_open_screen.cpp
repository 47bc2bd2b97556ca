/*
 * Puts up a loading screen with a running row of dots. Show builds the canvas once and then reuses
 * it; Hide deactivates it and stops the animation, which has no end of its own.
 */
#include "kit/app_open/wexa_app_open_screen.h"

#include "art/ui/ui.h"
#include "platform/device.h"

namespace Hometide::Wexa {
namespace {

constexpr int kSortOrder = 950;

}  // namespace

void WexaAppOpenScreen::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
}

void WexaAppOpenScreen::Show() {
  if (!_canvas) BuildCanvas();
  _canvas->SetActive(true);
  // A second Show would otherwise leave two animations writing to the same label.
  StopAllRoutines();
  StartRoutine(AnimateLoadingText());
}

void WexaAppOpenScreen::Hide() {
  // Also covers a Hide before the first Show, when there is no canvas yet.
  if (!IsShowing()) return;
  _canvas->SetActive(false);
  StopAllRoutines();
}

void WexaAppOpenScreen::BuildCanvas() {
  using namespace Art;
  using namespace Art::Ui;
  Object& canvas = AddCanvas("AppOpenCanvas", kSortOrder, &object());
  AddShade(canvas, kMint);
  Object& plate = AddPicture(canvas, "Plate", Disc(), {{0, 300}, {520, 520}}, kCream).object();
  AddPicture(plate, "House", Emoji("🏡"), {.size = {320, 320}});
  AddTitle(canvas, "Title", Device::Instance().Facts().productName, {{0, -90}, {900, 190}});
  _loadingText = AddText(canvas, "LoadingText", "Loading", {{0, -300}, {700, 110}}, 72);
  _canvas = canvas;
}

Routine WexaAppOpenScreen::AnimateLoadingText() {
  // Counts 1, 2, 3, 4 and then 1 again, since 4 % 4 + 1 is 1.
  for (int dots = 1;; dots = dots % kMostDots + 1) {
    co_await Wait(kDotSeconds);
    _loadingText->text = "Loading" + std::string(dots, '.');
  }
}

}  // namespace Hometide::Wexa
