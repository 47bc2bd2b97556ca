#include "art/ui/ui.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Art::Ui {
namespace {

void BuildSkinSampler() {
  Object& canvas = AddCanvas("Skin");
  AddShade(canvas, kMint);
  AddTitle(canvas, "Title", "DAY 12", {{0, 820}, {700, 130}});
  Object& card = AddCard(canvas, "Card", {{0, 330}, {920, 760}});
  AddText(card, "Text",
          "Rounded <color=#FF6F91>text</color> that wraps, with a <link=a><u>link</u></link> and 🍎🧦",
          {{0, 240}, {780, 180}});
  AddButton(card, "Next", "Next", {{0, 40}, {520, 170}}, kGreen, "next");
  AddSwitch(card, "On", {{-260, -130}, {170, 90}}, true);
  AddSwitch(card, "Off", {{-60, -130}, {170, 90}}, false);
  AddBadge(card, "Tick", "tick", {{140, -130}, {110, 110}}, kGreen);
  AddBadge(card, "Cross", "close", {{280, -130}, {110, 110}}, kRed);
  AddProgressBar(card, "Bar", {{0, -270}, {700, 64}}, kPink).fillAmount = 0.6f;

  Object& grid = AddRect(canvas, "Icons", {{0, -400}, {1, 1}});
  grid.Add<Layout>(6, 16.0f);
  int count = 0;
  for (const char* icon :
       {"back", "clock", "close", "coin", "gallery", "gift", "heart", "hint", "lock", "play", "restart",
        "settings", "shop", "skip", "sound", "star", "vibration", "video"}) {
    AddIconButton(grid, icon, icon, {.size = {150, 150}}, ToyColor(count++));
  }
  Picture& clock = AddPicture(canvas, "Clock", Ring(), {{-200, -810}, {200, 200}}, kViolet);
  clock.fill = Picture::Fill::Clockwise;
  clock.fillAmount = 0.7f;
  AddTutorialHand(canvas, {0, -700});
}

const Playtest::ScreenList kScreens{{"art_ui", BuildSkinSampler}};

}  // namespace
}  // namespace Hometide::Art::Ui
