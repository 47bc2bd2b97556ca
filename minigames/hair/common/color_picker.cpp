/*
 * Lays out a row of paint pots on a card and reports which one is chosen. Initialize makes the
 * pots and the ring that marks the choice, then chooses the middle pot through OnButtonClicked,
 * the same path that a tap takes. Listeners therefore hear of the first colour too, if they were
 * added before.
 */
#include "minigames/hair/common/color_picker.h"

#include "art/ui/ui.h"
#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"

namespace Hometide::Hair {
namespace {

using namespace Art;
using namespace Art::Ui;

// Canvas units.
constexpr float kCardY = 280;
constexpr float kCardPadding = 30;
constexpr float kLargestButton = 190;
constexpr float kLongestRow = 940;

Object& AddPot(Object& row, Color color, const Sprite& mark, Spot spot) {
  Object& button = AddRect(row, "Color", spot);
  button.Add<NonDrawingGraphic>();
  // The pot fills 0.76 of its slot, which leaves the gap to its neighbours: a slot of 188 holds a
  // pot about 143 wide.
  const Vec2 size = spot.size * 0.76f;
  AddPicture(button, "Lip", Disc(), {size * Vec2(0, -0.05f), size}, Darker(color, 0.25f));
  AddPicture(button, "Paint", Disc(), {size * Vec2(0, 0.02f), size * Vec2(1, 0.96f)}, color);
  if (mark.texture) AddPicture(button, "Mark", mark, {size * Vec2(0, 0.02f), size * Vec2(1, 0.96f)});
  AddPicture(button, "Glint", Disc(), {size * Vec2(-0.2f, 0.24f), size * Vec2(0.24f, 0.16f)},
             kWhite.WithAlpha(0.7f))
      .object()
      .SetLocalEuler({0, 0, 35});
  return button;
}

}  // namespace

ColorPicker& ColorPicker::AddToScene() {
  return AddRect(AddCanvas("Palette"), "Color Picker", {{0, kCardY}, Vec2(kLargestButton), Anchor::kBottom})
      .Add<ColorPicker>();
}

void ColorPicker::Initialize(const std::vector<Color>& colors, const std::vector<Sprite>& marks) {
  if (colors.empty()) throw std::invalid_argument("The palette needs at least one colour.");
  const int count = static_cast<int>(colors.size());
  // Up to four pots keep the full 190; from five on they shrink to fit the row, as 940 / 5 = 188.
  const float size = std::min(kLargestButton, kLongestRow / count);
  Object& card = AddCard(object(), "Card", {.size = Vec2(size * count, size) + 2 * kCardPadding});
  for (int i = 0; i < count; ++i) {
    const Sprite mark = i < std::ssize(marks) ? marks[i] : Sprite{};
    // Centres the row: five pots of 188 stand at -376, -188, 0, 188 and 376.
    Object& button = AddPot(card, colors[i], mark, {{(i - (count - 1) / 2.0f) * size, 0}, Vec2(size)});
    button.Add<Button>().onClick.Add(this, [this, i] { OnButtonClicked(i, true); });
    _buttons.emplace_back(button);
  }
  _activeElementOverlay = AddPicture(card, "Chosen", Ring(0.11f), {.size = Vec2(size)}, kTextColor).object();
  // Needs the buttons and the ring to exist already. With an even count it takes the pot right of
  // the middle, such as index 2 of 4.
  OnButtonClicked(count / 2, false);
}

void ColorPicker::OnButtonClicked(int index, bool triggerHaptics) {
  // Set before the slot is called, so a listener that reads ActiveIndex gets the new choice.
  _activeIndex = index;
  KillTweens(_activeElementOverlay);
  _activeElementOverlay->SetLocalPosition(ButtonAt(index).LocalPosition()).SetLocalScale(0.8f);
  TweenScale(_activeElementOverlay, 1, 0.2f).SetEase(Ease::OutBack);
  OnActiveColorChanged(index);
  if (triggerHaptics) Haptics::Play(Haptic::Selection);
}

void ColorPicker::Hide() {
  OnActiveColorChanged.Clear();
  object().SetActive(false);
}

}  // namespace Hometide::Hair
