#include "tools/playtest/player.h"

#include "minigames/hair/painting/dip_dye_game_manager.h"
#include "minigames/hair/painting/full_painting.h"
#include "minigames/hair/painting/hair_paint_controller.h"

namespace Hometide::HairPaintingGame {
namespace {

using Playtest::Hand;
using Playtest::OnScreen;
using Playtest::ScreenShare;

constexpr float kKeepFromLine = 0.06f;  // The paint reaches further than the aim.
constexpr float kRowSpacing = 0.07f;
constexpr float kHalfWidth = 0.27f;
constexpr float kCrown = 1.27f;

/// Drags so that the aim goes to a point behind her; the tool moves with the finger, not under it.
Routine Steer(Hand& hand, Handle<Object> aim, Vec2 to, float seconds) {
  const Vec2 way = OnScreen(Vec3(to, aim->Position().z)) - OnScreen(*aim);
  co_await hand.MoveTo(hand.Position() + way, seconds);
  co_await Wait(0.05f);
}

/// To and fro, from the top of a band to its bottom.
Routine PaintBand(Hand& hand, Handle<Object> aim, float top, float bottom) {
  co_await hand.Press(ScreenShare(0.5f, 0.45f) + (OnScreen(*aim) - ScreenShare(0.5f, 0.45f)) * 0.6f);
  co_await Steer(hand, aim, {0, top}, 0.25f);
  co_await Steer(hand, aim, {-kHalfWidth, top}, 0.2f);
  const int rows = static_cast<int>(std::ceil((top - bottom) / kRowSpacing));
  for (int row = 0; row <= rows; ++row) {
    const float y = Lerp(top, bottom, static_cast<float>(row) / rows);
    const float start = row % 2 == 0 ? -kHalfWidth : kHalfWidth;
    co_await Steer(hand, aim, {start, y}, 0.1f);
    co_await Steer(hand, aim, {-start, y}, 0.7f);
  }
  co_await hand.Release();
}

Routine CopyStyle(Hand& hand, FullLevel level, Handle<Object> aim) {
  co_await Wait(1);
  const int colors = static_cast<int>(level.paintColors.size());
  for (int i = 0; i < colors; ++i) {
    co_await hand.Tap(OnScreen(Hair::ColorPicker::Instance->ButtonAt(i)));
    const float tips = Hair::kHeadY - level.haircut.drop + 0.04f;
    co_await PaintBand(hand, aim, i == 0 ? kCrown : level.separators[i - 1] - kKeepFromLine,
                       i == colors - 1 ? tips : level.separators[i] + kKeepFromLine);
  }
}

Routine WinFull(Hand& hand) {
  const Handle<FullPainting> game = HairPainting::Instance->object().Require<FullPainting>();
  co_await CopyStyle(hand, game->level, game->tool->paintingPoint);
}

Routine WinFullFallback(Hand& hand) {
  const auto game = AndroidHairPainting::HairPaintController::Instance;
  co_await CopyStyle(hand, game->level, game->target);
}

template <class Game>
Routine HoldToTheEnd(Hand& hand) {
  co_await Wait(1);
  co_await hand.Press(ScreenShare(0.5f, 0.3f));
  co_await WaitUntil([] { return Game::Instance->isGameOver; });
  co_await hand.Release();
}

const Playtest::Player kFullPlayer("HairPaintingFull", WinFull);
const Playtest::Player kFullFallbackPlayer("HairPaintingFullFallback", WinFullFallback);
const Playtest::Player kLowerPlayer("HairPaintingBottom", HoldToTheEnd<HairPainting>);
const Playtest::Player kLowerFallbackPlayer("HairPaintingBottomFallback",
                                            HoldToTheEnd<AndroidHairDipDye::GameManager>);

}  // namespace
}  // namespace Hometide::HairPaintingGame
