/*
 * Builds the strip along the top of the screen: the level's title, a hidden frame rate counter,
 * the settings button with its drop-down panel, and the restart and skip buttons. All hang from
 * one bar object, which is handed to the notch compensator as its only panel, so that they move
 * together. The order in which they are added matters, because later pieces draw over earlier
 * ones.
 */
#include "template/helpers/fps_counter.h"
#include "template/hub/hub_parts.h"
#include "template/ui/notch_compensator.h"
#include "template/ui/rewarded_button_enabler.h"

namespace Hometide::Hub {

using namespace Art;
using namespace Art::Ui;

namespace {

constexpr Vec2 kButtonSize{128, 128};
constexpr float kRow = -98;  // The bar's middle, from the top.
constexpr float kEdge = 96;  // The outer buttons' middles, from the sides.

Button& AddSetting(Object& panel, const std::string& name, const std::string& icon, float y, Color color) {
  Button& button = AddIconButton(panel, name, icon, {{0, y}, {116, 116}}, color);
  // The strike marks a setting as off and starts hidden. No handle to it is returned, so it is
  // reached through the button by the name "Off".
  Object& strike = AddPicture(button.object(), "Off", RoundedRect(), {{0, 6}, {112, 24}}).object();
  // The red line is a child of the strike, so it tilts and hides with it, and leaves 5 units of
  // the lighter bar as a border.
  AddPicture(strike.SetLocalEuler({0, 0, 45}).SetActive(false), "Line", RoundedRect(), {.size = {102, 14}},
             kRed);
  return button;
}

// The holder stays active and carries the clips, while the tray inside is switched on and off. A
// player on the tray would go inactive with it and could not show it again.
void BuildSettingsPanel(Object& bar, UIViews& views) {
  Object& holder = AddRect(bar, "SettingsPanel", {{kEdge, kRow}, {1, 1}, Anchor::kTopLeft});
  Object& tray = AddRect(holder, "Tray", {.size = {1, 1}}).SetActive(false);
  // The tray's origin is the settings button's middle, so scaling it unrolls the card from there:
  // at a height of 0.1 the card's middle is at -21.5 and not -215.
  Object& panel = AddCard(tray, "Card", {{0, -215}, {160, 600}});
  views.settingsSoundButton = AddSetting(panel, "Sound", "sound", 64, kPink);
  views.settingsVibrationButton = AddSetting(panel, "Vibration", "vibration", -74, kOrange);
  views.gdprButton = AddIconButton(panel, "Privacy", "shield", {{0, -212}, {116, 116}}, kTeal);
  views.settingsPanel =
      AddClips(holder, {Clip("SettingsPanelShow", 0.25f)
                            .Active("Tray", {{0, true}})
                            .Scale("Tray", {{0, {1, 0.1f, 1}}, {0.17f, {1, 1.05f, 1}}, {0.25f, 1}}),
                        Clip("SettingsPanelHide", 0.15f)
                            .Active("Tray", {{0, true}, {0.14f, false}})
                            .Scale("Tray", {{0, 1}, {0.15f, {1, 0.1f, 1}}})});
}

void BuildFpsCounter(Object& bar, UIViews& views) {
  Label& label = AddTitle(bar, "FPS", "", {{kEdge + 140, kRow}, {120, 64}, Anchor::kTopLeft});
  views.fpsCounter = label.object().SetActive(false);
  views.fpsCounter->Add<FPSCounter>();
  auto& display = views.fpsCounter->Add<FPSDisplay>();
  display.averageFPSLabel = label;
  // Listed from the highest limit down to 0, so no frame rate falls below the last entry; 40, for
  // instance, lies in the yellow band.
  display.coloring = {{kGreen, 50}, {kYellow, 28}, {kRed, 0}};
}

}  // namespace

void BuildTopBar(Object& hub, UIViews& views) {
  views.topUICanvas = AddCanvas("TopUIElementsCanvas", kTopBarOrder, &hub);
  Object& bar = AddRect(*views.topUICanvas, "TopBar");
  auto& compensator = bar.Add<NotchCompensator>();
  compensator.referenceResolution = Canvas::kReferenceSize.y;
  compensator.topPanels = {bar.Get<RectTransform>()};

  views.topCurrentLevelText = AddTitle(bar, "Day", "", {{0, kRow + 4}, {440, 112}, Anchor::kTop});
  views.topCurrentLevelCanvasGroup = views.topCurrentLevelText->object().Add<CanvasGroup>();

  BuildFpsCounter(bar, views);
  BuildSettingsPanel(bar, views);
  // Added after the panel, whose card reaches 85 units above the button's middle, so the button
  // stays visible on top of it.
  views.settingsButton =
      AddIconButton(bar, "Settings", "settings", {{kEdge, kRow}, kButtonSize, Anchor::kTopLeft}, kViolet);
  views.topRestartLevelButton =
      AddIconButton(bar, "TopRestart", "restart", {{-kEdge, kRow}, kButtonSize, Anchor::kTopRight}, kBlue);
  // The middle lies at -96 - 140 = -236, which leaves 12 units between this button and restart.
  views.topSkipLevelButton =
      AddIconButton(bar, "TopSkip", "skip", {{-kEdge - 140, kRow}, kButtonSize, Anchor::kTopRight}, kOrange);
  Object& skip = views.topSkipLevelButton->object();
  AddBadge(skip, "AdMark", "video", {{44, -50}, {58, 58}}, kPink);
  skip.Add<RewardedButtonEnabler>();
}

}  // namespace Hometide::Hub
