#include "minigames/kit/shot_icons.h"

#include "art/ui/ui.h"
#include "engine/tween/tweens.h"

namespace Hometide::MiniGame {

using namespace Art;

namespace {

using Icons = std::vector<Handle<CanvasGroup>>;

constexpr float kIconSize = 84;  // canvas units
constexpr float kPitch = 92;
constexpr float kMargin = 36;
constexpr float kRowY = -372;

/// A row of sockets at the left (`side` -1) or right edge, with an icon in each.
Icons AddRow(Object& canvas, float side, const Sprite& sprite, int count, float alpha) {
  Icons icons;
  if (count == 0) return icons;
  const Vec2 size{count * kPitch + 24, kPitch + 20};
  const Ui::Spot spot{{-side * (size.x / 2 + kMargin), kRowY}, size, {(side + 1) / 2, 1}};
  Object& row = Ui::AddPicture(canvas, "IconRow", Ui::Pill(), spot).object();
  for (int i = 0; i < count; ++i) {
    const Vec2 position{(i - (count - 1) / 2.0f) * kPitch, 4};
    Ui::AddPicture(row, "Socket", Ui::Disc(), {position, Vec2(kIconSize * 0.7f)}, Ui::kGroove);
    auto& icon = Ui::AddPicture(row, "Icon", sprite, {position, Vec2(kIconSize)}).object().Add<CanvasGroup>();
    icon.alpha = alpha;
    icons.emplace_back(icon);
  }
  return icons;
}

int TakeLast(Icons& icons, float alpha) {
  if (icons.empty()) return 0;
  icons.back()->alpha = alpha;
  TweenPunchScale(icons.back()->object(), Vec3(0.6f), 0.4f, 6);
  icons.pop_back();
  return static_cast<int>(icons.size());
}

}  // namespace

void ShotIcons::AddIcons(Object& canvas, const Sprite& shot, int shotCount, int successCount) {
  Object& area = Ui::AddSafeArea(canvas);
  _ballUIIcons = AddRow(area, -1, shot, shotCount, 1);
  _successIcons = AddRow(area, 1, Ui::Icon("star"), successCount, 0);
  std::ranges::reverse(_successIcons);  // They light from the left.
}

int ShotIcons::UIIconRemove() { return TakeLast(_ballUIIcons, 0); }

int ShotIcons::CheckSuccess() { return TakeLast(_successIcons, 1); }

}  // namespace Hometide::MiniGame
