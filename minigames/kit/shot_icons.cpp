#include "minigames/kit/shot_icons.h"

#include <algorithm>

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

constexpr float kWidth = 1080;  // of the reference screen
constexpr float kRowGap = 24;   // between the two rows, when they need most of the width

/// A row of sockets at the left (`side` -1) or right edge, with an icon in each, `scale` times the full size.
Icons AddRow(Object& canvas, float side, const Sprite& sprite, int count, float alpha, float scale) {
  Icons icons;
  if (count == 0) return icons;
  const float pitch = kPitch * scale;
  const Vec2 size{count * pitch + 24 * scale, pitch + 20 * scale};
  const Ui::Spot spot{{-side * (size.x / 2 + kMargin), kRowY}, size, {(side + 1) / 2, 1}};
  Object& row = Ui::AddPicture(canvas, "IconRow", Ui::Pill(), spot).object();
  for (int i = 0; i < count; ++i) {
    const Vec2 position{(i - (count - 1) / 2.0f) * pitch, 4 * scale};
    Ui::AddPicture(row, "Socket", Ui::Disc(), {position, Vec2(kIconSize * 0.7f * scale)}, Ui::kGroove);
    auto& icon =
        Ui::AddPicture(row, "Icon", sprite, {position, Vec2(kIconSize * scale)}).object().Add<CanvasGroup>();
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
  // Many shots and many scores shrink both rows a little rather than run one into the other.
  const float needed = (shotCount + successCount) * kPitch + 48 + 2 * kMargin + kRowGap;
  const float scale = std::min(1.0f, kWidth / needed);
  _ballUIIcons = AddRow(area, -1, shot, shotCount, 1, scale);
  _successIcons = AddRow(area, 1, Ui::Icon("star"), successCount, 0, scale);
  std::ranges::reverse(_successIcons);  // They light from the left.
}

int ShotIcons::UIIconRemove() { return TakeLast(_ballUIIcons, 0); }

int ShotIcons::CheckSuccess() { return TakeLast(_successIcons, 1); }

}  // namespace Hometide::MiniGame
