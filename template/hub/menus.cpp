/*
 * Builds three screens on canvases of their own: the main menu, a yes/no dialog and the rating
 * request. The first two are registered as fading elements and keep their buttons in UIViews for
 * others to connect. The rating request is a plain canvas that is switched on and off, with its
 * clicks already wired to RateScript.
 */
#include "template/hub/hub_parts.h"
#include "template/ui/rate_script.h"

namespace Hometide::Hub {

using namespace Art;
using namespace Art::Ui;

namespace {

void BuildMainMenu(Object& hub, UIViews& views) {
  Object& menu = AddRect(AddCanvas("MainMenuCanvas", kMenuOrder, &hub), "MainMenu");
  views.mainMenuCoinsText = AddCoinCounter(menu);
  views.startLevelButton =
      AddButton(menu, "Start", "Play", {{0, 330}, {480, 190}, Anchor::kBottom}, kGreen, "play");
  views.galleryButton =
      AddIconButton(menu, "Gallery", "gallery", {{-380, 330}, {160, 160}, Anchor::kBottom}, kBlue);
  views.shopButton = AddIconButton(menu, "Shop", "shop", {{380, 330}, {160, 160}, Anchor::kBottom}, kPink);
  MakeFading(menu, views, UIElementType::MainMenu);
}

void BuildDialog(Object& hub, UIViews& views) {
  Object& dialog = AddShade(AddCanvas("DialogCanvas", kDialogOrder, &hub)).object();
  Object& card = AddCard(dialog, "Card", {.size = {900, 580}});
  // The question starts empty, so one dialog can serve for different questions, set through this
  // label.
  views.dialogLabel = AddText(card, "Question", "", {{0, 100}, {780, 260}}, 64);
  views.dialogNoButton = AddButton(card, "No", "No", {{-205, -150}, {360, 160}}, kPink, "close");
  views.dialogYesButton = AddButton(card, "Yes", "Yes", {{205, -150}, {360, 160}}, kGreen, "tick");
  MakeFading(dialog, views, UIElementType::Dialog);
}

void BuildRateUs(Object& hub, UIViews& views) {
  views.rateUsCanvas = AddCanvas("RateUsCanvas", kDialogOrder, &hub).SetActive(false);
  AddShade(*views.rateUsCanvas);
  Object& card = AddCard(*views.rateUsCanvas, "Card", {.size = {900, 500}});
  AddText(card, "Question", "How do you like Hometide?", {{0, 100}, {700, 180}}, 64);
  // The numbers 1 to 5 become the stars' names and set them at x = -310 to 310 around the middle
  // one.
  for (int number = 1; number <= 5; ++number) {
    Picture& star =
        AddPicture(card, std::to_string(number), Icon("star"), {{(number - 3) * 155, -100}, {145, 145}});
    // Without this the picture would not be hit by touches, and the button on it would get no
    // clicks.
    star.raycastTarget = true;
    // The capture refers to the component itself and not to the loop's local name, so each star
    // still passes its own object once the loop is over.
    star.object().Add<Button>().onClick += [&star] { RateScript::OnStartClick(star.object()); };
  }
  AddIconButton(card, "Close", "close", {{-30, -30}, {120, 120}, Anchor::kTopRight}, kPink).onClick +=
      RateScript::OnCloseClick;
}

}  // namespace

void BuildMenus(Object& hub, UIViews& views) {
  BuildMainMenu(hub, views);
  BuildDialog(hub, views);
  BuildRateUs(hub, views);
}

}  // namespace Hometide::Hub
