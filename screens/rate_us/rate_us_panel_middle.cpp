/*
 * Builds the rating prompt and plays its thanks. The panel starts hidden, and the kit's review
 * object holds it and receives the presses of both buttons. `OnYes` runs a routine that shrinks
 * the buttons, fades the text in below its place, slides it up, lingers and closes. This leaves
 * scales and flags changed, and `Open` puts them back, so a showing should begin with it.
 */
#include "screens/rate_us/rate_us_panel_middle.h"

#include "art/ui/ui.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "kit/config/wexa_game_config.h"
#include "kit/review/wexa_review.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

constexpr int kSortOrder = 900;

void AddStars(Object& card) {
  // From the outside in, so that the middle star is added last and lies on top. The place 2 gives
  // a size of 134, an x of 320, a y of 20 - 52 = -32 and a tilt of -20 degrees; the place 0 gives
  // 190, 0, 20 and no tilt.
  for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
    const float size = 190 - 28 * std::abs(place);
    const Spot spot{{place * 160, 20 - 13 * place * place}, {size, size}, Anchor::kTop};
    AddPicture(card, "Star", Icon("star"), spot).object().SetLocalEuler({0, 0, -10 * place});
  }
}

}  // namespace

RateUsPanelMiddle::RateUsPanelMiddle(Label& reviewText, Button& yesButton, Button& noButton)
    : _reviewText(reviewText),
      _buttons{yesButton, noButton},
      _textPosition(reviewText.object().LocalPosition()) {}

void RateUsPanelMiddle::Open() {
  object().SetActive(true);
  // An earlier yes has left the buttons shrunk, and may still be playing.
  StopAllRoutines();
  for (const Handle<Button>& button : _buttons) {
    // Stopping the routine is not enough: a shrink still under way would go on changing the scale
    // after this reset.
    KillTweens(button->object());
    button->object().SetLocalScale(1);
    button->interactable = true;
  }
  KillTweens(_reviewText->object());
  _reviewText->text =
      Wexa::WexaGameConfig::Instance().GetStringValueWithOverride(Wexa::GlobalConfigKeys::RateUsText);
  // Hidden by its scale until the thanks begin.
  _reviewText->object().SetLocalScale(0);
}

void RateUsPanelMiddle::OnYes(std::function<void()> onComplete) {
  StartRoutine(ThankAndClose(std::move(onComplete)));
}

Routine RateUsPanelMiddle::ThankAndClose(std::function<void()> onComplete) {
  Object& text = _reviewText->object();
  // Moved while its scale is still 0, so the jump to the lower start isn't seen.
  text.SetLocalPosition(_textPosition + kDown * kSlideDistance);
  for (const Handle<Button>& button : _buttons) {
    // Locked before the shrinking starts, so a second tap can't set off another round.
    button->interactable = false;
    TweenScale(button->object(), kZero, kShrinkSeconds);
  }
  co_await Wait(kShrinkSeconds);

  text.SetLocalScale(1);
  // Full scale and zero opacity are set without a wait between them, so the text doesn't flash up
  // before the fade.
  _reviewText->color.a = 0;
  TweenValue(text, 0.0f, 1.0f, kFadeSeconds, [label = _reviewText](float alpha) { label->color.a = alpha; });
  co_await Wait(kFadeSeconds);
  co_await TweenLocalMove(text, _textPosition, kSlideSeconds);
  co_await WaitReal(kLingerSeconds);
  Close(onComplete);
}

void RateUsPanelMiddle::Close(std::function<void()> onComplete) {
  // Hidden before the callback runs, so a callback that opens the panel again isn't undone.
  object().SetActive(false);
  if (onComplete) onComplete();
}

void RateUsPanelMiddle::OnFrame() {
  if (Input::KeyPressed(Key::R)) Open();
  if (Input::KeyPressed(Key::T)) Close();
}

void BuildRateUsPanel(Object& object) {
  object.name = "RateUS";
  Object& canvas = AddCanvas("Canvas", kSortOrder, &object);
  AddShade(canvas);
  Object& card = AddCard(canvas, "Card", {.size = {880, 720}});
  AddStars(card);
  AddPicture(card, "Face", Emoji("🥰"), {{0, 160}, {170, 170}});
  AddText(card, "Question", "Like the game?", {{0, -5}, {780, 120}}, 88);
  Label& text = AddLabel(card, "ReviewText", "", {{0, -170}, {760, 150}}, BodyStyle(68, kPink));
  Button& no = AddButton(card, "No", "No", {{-195, -200}, {350, 165}}, kViolet);
  Button& yes = AddButton(card, "Yes", "Yes", {{195, -200}, {350, 165}}, kGreen);
  // The label has to be in place by now, since the constructor records its position.
  object.SetActive(false).Add<RateUsPanelMiddle>(text, yes, no);

  Wexa::WexaReview& review = Wexa::WexaReview::Instance();
  review.RateUsPanel = object;
  yes.onClick.Add(&review, &Wexa::WexaReview::OnYesButtonClicked);
  no.onClick.Add(&review, &Wexa::WexaReview::OnNoButtonClicked);
}

}  // namespace Hometide
