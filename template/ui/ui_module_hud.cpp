/*
 * Sets the in-game texts, counters, progress bar and effects through the widget handles in _views.
 * Most setters write straight to a widget, while the coin counter and the stage bar also decide
 * when to animate or to delay a change. The two effects, bonus particles and collected coins,
 * share Behind, which turns a spot on the canvas into a point in the main camera's space. Working
 * in that space keeps them lined up with the canvas while the camera moves. Both do nothing when
 * there is no main camera.
 */
#include "template/animation/animation_system.h"
#include "template/coins/coin_3d.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"

namespace Hometide {
namespace {

constexpr float kStageHoldSeconds = 1.3f;  // A finished stage shows full for this long.

// Holds the target at a fixed offset from the leader, with the leader's rotation, until the time
// runs out. The offset is in the leader's own space, so it turns with the leader.
struct FollowTransformJob : JobOn<Object> {
  Handle<Object> leader;
  Vec3 positionOffset{0};
  float secondsLeft = 0;

  bool Execute(float deltaTime) {
    // Time is taken off before the move, so the call that uses up the last of it ends the job and
    // leaves the target where it was.
    secondsLeft -= deltaTime;
    if (secondsLeft <= 0) return false;
    target->SetPose(leader->TransformPoint(positionOffset), leader->Rotation());
    return true;
  }

  // Execute dereferences both handles without a check, so it may run only while this holds.
  bool IsValid() const { return target && leader; }
};

/// The point behind a canvas element at this depth, in the camera's own space.
Vec3 Behind(const Object& element, const Camera& camera, float depth) {
  const Vec2 screen = element.Require<RectTransform>().ScreenCenter();
  return camera.object().InverseTransformPoint(camera.ScreenToWorldPoint({screen, depth}));
}

}  // namespace

std::string UIModule::CurrentLevelLabel() const { return _views->topCurrentLevelText->text; }

void UIModule::SetCurrentLevelLabel(std::string text) { _views->topCurrentLevelText->text = std::move(text); }

float UIModule::CurrentLevelLabelAlpha() const { return _views->topCurrentLevelCanvasGroup->alpha; }

void UIModule::SetCurrentLevelLabelAlpha(float alpha) { _views->topCurrentLevelCanvasGroup->alpha = alpha; }

void UIModule::SetTapToDoStuffTutorialLabel(std::string text) {
  _views->tapToDoStuffTutorialText->text = std::move(text);
}

std::string UIModule::PostItLabel() const { return _views->postIt->label->text; }

// The callout shows the same words as the note, so both are written here, and PostItLabel can read
// either one back.
void UIModule::SetPostItLabel(const std::string& text) {
  _views->postIt->label->text = _views->calloutText->text = text;
}

void UIModule::ShowTopUICanvas(bool show) { _views->topUICanvas->SetActive(show); }

void UIModule::ShowRateUS(bool show) { _views->rateUsCanvas->SetActive(show); }

void UIModule::ShowFPS(bool show) { _views->fpsCounter->SetActive(show); }

void UIModule::SetTotalCoins(int64_t total, bool animate) {
  // Stores the new total and compares the old one in a single step. Setting 50 over 50 returns
  // here, with no text rewritten and no animation replayed.
  if (std::exchange(_displayedTotalCoins, total) == total) return;
  for (const auto& counter : {_views->mainMenuCoinsText, _views->totalCoinsText}) {
    if (counter) counter->text = std::to_string(total);
  }
  // The counter's animation is played only while its object is active in the hierarchy; the texts
  // above are updated regardless.
  if (animate && _views->totalCoinsTextAnim->object().IsActiveInHierarchy())
    _views->totalCoinsTextAnim->Play();
}

void UIModule::SetFeverProgress(float progress) {
  if (_views->feverSlider) _views->feverSlider->fillAmount = progress;
}

// Checkpoint 0 means that a new stage has begun. Unless told to be immediate, the bar is first
// filled to the end and the old stage numbers stay up for the hold. Then the method calls itself
// to show the new stage with an empty bar.
void UIModule::SetProgress(int currentStage, int currentCheckpoint, bool immediately) {
  if (currentCheckpoint == 0 && !immediately) {
    FillProgressSlots(static_cast<int>(_views->progressbarSlots.size()));
    StartRoutine([this, currentStage]() -> Routine {
      co_await WaitReal(kStageHoldSeconds);
      // Passing true is what ends the sequence; with false this call would start another hold.
      SetProgress(currentStage, 0, true);
    });
    return;
  }
  FillProgressSlots(currentCheckpoint);
  _views->currentStageText->text = std::to_string(currentStage);
  _views->nextStageText->text = std::to_string(currentStage + 1);
}

// With five slots and reached at 2, slots 0 and 1 are active, 2 and 3 inactive, and 4 shows the
// inactive bonus sprite. Zero clears the bar, and a value of five or more fills it, bonus slot
// included.
void UIModule::FillProgressSlots(int reached) {
  const auto& slots = _views->progressbarSlots;
  for (int i = 0; i < std::ssize(slots); ++i) {
    const Sprite& open =
        i + 1 == std::ssize(slots) ? _views->progressbarInactiveBonus : _views->progressbarInactive;
    slots[i]->sprite = i < reached ? _views->progressbarActive : open;
  }
}

void UIModule::PlayBonusParticles() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  ParticleSystem& particles = *_views->bonusLevelTextParticles;
  // The size follows the camera's view so that the effect keeps its share of the screen: an
  // orthographic size of 5 gives 1.125, a field of view of 60 gives 0.195. Gravity is scaled along
  // with it.
  const float scale =
      camera->orthographic ? camera->orthographicSize * 0.225f : camera->fieldOfView * 0.00325f;
  particles.effect.gravityModifier = scale * 2.3f;

  const Object& text = _views->uiElements.at(UIElementType::BonusLevelText).NavigationHandler()->object();
  FollowTransformJob follow{{particles.object()}, camera->object(), Behind(text, *camera, 1.5f), 5};
  // A step of zero seconds puts the particles in place now, before they are activated below, and
  // uses none of the five seconds.
  follow.Execute(0);
  StartJob(follow);
  particles.object().SetLocalScale(scale).SetActive(true);
  particles.Play(false);
}

void UIModule::SpawnCollectedCoins(Vec3 worldPos, int amount, float scaleMultiplier, float spread) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  Object& eye = camera->object();
  // The target lies as deep as the coins' distance from the eye. Start and destination are both in
  // camera space, matching the coins' parent.
  const Vec3 destination =
      Behind(_views->totalCoinsText->object(), *camera, Distance(worldPos, eye.Position()));
  for (int i = 0; i < amount; ++i) {
    const Handle<Coin3D> coin = Coin3D::Pool().Pop();
    coin->object().SetParent(&eye, false);
    // The first coin starts exactly at worldPos and the rest are scattered within spread of it, so
    // a single coin is never off its mark.
    const Vec3 start =
        eye.InverseTransformPoint(worldPos + (i == 0 ? kZero : Random::InsideUnitSphere() * spread));
    const float scale = scaleMultiplier * Random::Range(0.7f, 1.2f);
    coin->Animate(start, destination, _views->collectedCoinsScaleCurve, scale, Random::Range(1.0f, 1.3f));
  }
}

}  // namespace Hometide
