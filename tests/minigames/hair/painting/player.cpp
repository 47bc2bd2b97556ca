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

/// The top and the bottom edge of a band, at a point across her back.
using Edge = std::function<float(float x)>;

/// To and fro, from the top of a band to its bottom, each row following the band's lines.
Routine PaintBand(Hand& hand, Handle<Object> aim, Edge top, Edge bottom) {
  // Pieces of a row: one along straight lines, and enough to follow a curved one.
  const bool straight = std::abs(top(0) - (top(-kHalfWidth) + top(kHalfWidth)) / 2) < 0.005f &&
                        std::abs(bottom(0) - (bottom(-kHalfWidth) + bottom(kHalfWidth)) / 2) < 0.005f;
  const int pieces = straight ? 1 : 6;
  co_await hand.Press(ScreenShare(0.5f, 0.45f) + (OnScreen(*aim) - ScreenShare(0.5f, 0.45f)) * 0.6f);
  co_await Steer(hand, aim, {0, top(0)}, 0.25f);
  co_await Steer(hand, aim, {-kHalfWidth, top(-kHalfWidth)}, 0.2f);
  float deepest = 0;
  for (float x = -kHalfWidth; x <= kHalfWidth; x += kHalfWidth / 4)
    deepest = std::max(deepest, top(x) - bottom(x));
  const int rows = std::max(static_cast<int>(std::ceil(deepest / kRowSpacing)), 1);
  for (int row = 0; row <= rows; ++row) {
    const float share = static_cast<float>(row) / rows;
    const auto y = [&](float x) { return Lerp(top(x), bottom(x), share); };
    const float start = row % 2 == 0 ? -kHalfWidth : kHalfWidth;
    co_await Steer(hand, aim, {start, y(start)}, 0.1f);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float x = Lerp(start, -start, static_cast<float>(piece) / pieces);
      co_await Steer(hand, aim, {x, y(x)}, 0.7f / pieces);
    }
  }
  co_await hand.Release();
}

Routine CopyStyle(Hand& hand, FullLevel level, Handle<Object> aim) {
  co_await Wait(1);
  const int colors = static_cast<int>(level.paintColors.size());
  const float tips = Hair::kHeadY - level.haircut.drop + 0.04f;
  for (int i = 0; i < colors; ++i) {
    co_await hand.Tap(OnScreen(Hair::ColorPicker::Instance->ButtonAt(i)));
    const Edge top = [&level, i](float x) {
      return i == 0 ? kCrown : level.SeparatorAt(i - 1, x) - kKeepFromLine;
    };
    const Edge bottom = [&level, i, colors, tips](float x) {
      return i == colors - 1 ? tips : level.SeparatorAt(i, x) + kKeepFromLine;
    };
    co_await PaintBand(hand, aim, top, bottom);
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
