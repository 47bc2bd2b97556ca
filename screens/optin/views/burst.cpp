/*
 * Throws pieces from a rectangle along ballistic paths. Direction and speed derive from each
 * piece's index, so the same burst looks the same every time, and a tween moves each piece and
 * destroys it at the end.
 */
#include "screens/optin/views/burst.h"

#include "art/ui/ui.h"
#include "engine/tween/tweens.h"

namespace Hometide {
namespace {

constexpr float kSeconds = 1.4f;
constexpr float kGravity = 2600;       // canvas units per second squared
constexpr float kFastest = 2100;       // canvas units per second
constexpr float kSpread = 0.9f;        // radians
constexpr float kTurnPerUnit = -0.8f;  // degrees for each unit flown sideways

/// From 0 to 1, spread evenly over the indices and without a pattern, if `step` is irrational.
float Scatter(int index, float step) { return std::fmod(static_cast<float>(index + 1) * step, 1.0f); }

Picture& Throw(const Object& source, int index, const Sprite& picture, Vec2 size) {
  const auto& rect = source.Require<RectTransform>();
  const Vec2 start = rect.AnchoredPosition();
  Picture& piece = Art::Ui::AddPicture(*source.Parent(), "Particle", picture, {start, size, rect.anchorMin});
  const float angle = (Scatter(index, 0.7549f) - 0.5f) * kSpread;
  // Speeds lie between half and all of kFastest. Index 0 scatters to 0.5698, which gives a factor
  // of 0.785 and about 1648 units per second.
  const Vec2 velocity =
      Vec2(std::sin(angle), std::cos(angle)) * kFastest * (0.5f + Scatter(index, 0.5698f) / 2);

  const Handle<Object> object = piece.object();
  // Runs linearly from 0 to kSeconds in that same time, so the value is the elapsed seconds that
  // the formula needs. Another ease would distort the fall.
  TweenValue(object, 0.0f, kSeconds, kSeconds,
             [=](float time) {
               const Vec2 flown = velocity * time - Vec2(0, kGravity * time * time / 2);
               object->SetLocalPosition(Vec3(start + flown, 0)).SetLocalEuler({0, 0, flown.x * kTurnPerUnit});
               object->SetLocalScale(1 - SmoothStep(0.7f, 1, time / kSeconds));
             })
      .SetEase(Ease::Linear)
      .SetRealTime()
      .OnComplete([object] { object->Destroy(); });
  return piece;
}

}  // namespace

void Burst(const Object& source, const Sprite& picture) {
  for (int i = 0; i < 14; ++i) Throw(source, i, picture, {100, 100});
}

void BurstConfetti(const Object& source) {
  // The offset keeps these indices clear of the picture burst's 0 to 13, so confetti does not
  // follow the same paths. Three neighbours share a colour.
  for (int i = 0; i < 60; ++i)
    Throw(source, i + 20, Art::Ui::RoundedRect(8), {22, 42}).color = Art::ToyColor(i / 3);
}

}  // namespace Hometide
