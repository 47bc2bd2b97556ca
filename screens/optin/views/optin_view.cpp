/*
 * Carries a showing from `Open` to the report of a choice. `Open` stores the controller and the
 * plan, has the design's `Build` create the card and its parts, fills them through `Refresh`, and
 * may pop the result in. Taps reach the virtual `OnOptionYes` and `OnOptionNo`, which by default
 * report at once, while `CelebrateYes` and `RegretNo` animate first and report from a routine. The
 * helpers dereference the handles that earlier steps set, so the card must precede texts and
 * buttons, and the yes button must precede the hand.
 */
#include "screens/optin/views/optin_view.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "screens/optin/idfa_optin_ui.h"
#include "screens/optin/views/burst.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

constexpr float kPopSeconds = 0.25f;
constexpr float kPopScale = 1.15f;
constexpr float kPulseSeconds = 0.4f;  // each way
constexpr float kPulseScale = 0.95f;
constexpr float kEmojiSize = 80;
constexpr float kEmojiGap = 60;  // from the text's end to the emoji's middle

constexpr const char* kThumbsUp = "👍";
constexpr const char* kPensive = "😔";

}  // namespace

// The canvas group goes on first, because `Pop` and every yes report require it. `Refresh` follows
// `Build`, since it writes into labels that `Build` creates.
void OptinView::Open(IDFAOptinUI& controller, OptinPlan plan, bool animated) {
  _controller = controller;
  _plan = std::move(plan);
  object().Add<CanvasGroup>();
  BuildWhole([this] { Build(); });
  Refresh();
  if (animated) Pop();
}

Object& OptinView::AddPopup(Vec2 size, Color color, Color behind) {
  AddShade(object(), behind);
  _card = AddCard(object(), "Card", {.size = size}, color);
  return *_card;
}

void OptinView::FitToPopupSize() const {
  // The design's units follow the screen's height; the card is built 812 of them wide.
  const float designUnit = static_cast<float>(Screen::Height()) / IDFAOptinUI::ReferenceResolution.y;
  // The first factor is the wanted width over the built width, the rest turns design units into
  // canvas units. With a pop-up width of 609, a screen twice the reference height and 4 pixels per
  // canvas unit, the scale is 0.75 * 2 / 4 = 0.375.
  _card->SetLocalScale(IDFAOptinUI::GetPopupSize().x / 812 * designUnit / Canvas::PixelsPerUnit());
}

void OptinView::AddTexts(Spot title, Spot description) {
  _title = AddHeading(*_card, "Help us keep the game free", title, 60);
  _description =
      AddText(*_card, "Description", "Allow tracking, and see ads that suit you.", description, 48);
}

// The listener is bound to a virtual method, so a design's override gets the tap. Call this once
// per button, as each call adds another listener.
void OptinView::SetYesButton(Button& button) {
  _yes = button;
  button.onClick.Add(this, &OptinView::OnOptionYes);
}

void OptinView::SetNoButton(Button& button) {
  _no = button;
  button.onClick.Add(this, &OptinView::OnOptionNo);
}

void OptinView::AddYesButton(Spot spot, Color color) {
  SetYesButton(AddButton(*_card, "Yes", "Continue", spot, color));
}

void OptinView::AddNoButton(Spot spot, Color color) {
  SetNoButton(AddButton(*_card, "No", "Not now", spot, color));
}

void OptinView::AddXButton() {
  const OptinPlan::Extra* extra = _plan.GetExtraData(Extras::XButton);
  if (!extra) return;
  Button& close = AddCloseButton(*_card);
  // This goes straight to the controller, past `OnOptionNo` and whatever steps or animations a
  // design puts there.
  close.onClick.Add(_controller.Get(), &IDFAOptinUI::OnClickedX);
  close.object().SetActive(false);
  StartRoutine(
      [button = Handle(close.object()), delay = static_cast<float>(extra->afterSeconds)]() -> Routine {
        co_await WaitReal(delay);
        button->SetActive(true);
      });
}

void OptinView::AddHand() {
  if (!_plan.HasExtra(Extras::Hand)) return;
  // It points from the button's end, so that it covers no text.
  _hand = AddTutorialHand(_yes->object().SetSiblingIndex(-1), {-125, -15}, Anchor::kRight)
              .SetLocalEuler({0, 0, 25});
  Pulse(*_hand);
}

// The title must exist once a text is found. The description may be missing, because some designs
// have a title alone.
void OptinView::SetTitleAndDescription(int64_t textId) const {
  const OptinPlan::Text* text = _plan.GetText(textId);
  if (!text) return;
  _title->text = text->title;
  if (_description) _description->text = text->desc;
}

void OptinView::SetButtonTexts(std::span<const OptinPlan::Option> buttons) const {
  for (const auto& [button, option] : {std::pair(_yes, OptinPlan::kYes), std::pair(_no, OptinPlan::kNo)}) {
    const std::optional<std::string> text = ButtonText(buttons, option);
    // A design with one button leaves `_no` empty, and that pair is skipped, so the same list of
    // options serves both kinds of design.
    if (button && text) LabelOf(*button).text = *text;
  }
}

void OptinView::SetTexts(int64_t textId) const {
  SetTitleAndDescription(textId);
  SetButtonTexts(_plan.buttons);
}

// The emoji hangs on the label and is placed from the label's middle, so set the text first. On a
// button 680 wide the text gets 680 - 2 * (60 + 64) = 432. A text of 300 puts the emoji's middle
// at 150 + 60 = 210; a longer one stops at 216 + 60 = 276, where the emoji ends 24 short of the
// button's edge.
Object& OptinView::PlaceEmoji(const Button& button, Sprite emoji) {
  Label& label = LabelOf(button);
  // A long text gives way to the emoji.
  const float room = button.object().Require<RectTransform>().Size().x - 2 * (kEmojiGap + kEmojiSize * 0.8f);
  label.Rectangle().sizeDelta.x = room;

  Object* holder = label.object().Find("Emoji");
  // One holder is reused, so a later call swaps the picture instead of stacking a second one.
  if (!holder) holder = &AddPicture(label.object(), "Emoji", {}, {.size = Vec2(kEmojiSize)}).object();
  holder->Require<Picture>().sprite = std::move(emoji);
  return holder->SetActive(true).SetLocalPosition(
      {std::min(label.PreferredSize().x, room) / 2 + kEmojiGap, 0, 0});
}

void OptinView::HideEmoji(const Button& button) {
  // The search is deep because the emoji is a child of the label, not of the button. If none was
  // ever placed, the label keeps its width.
  Object* emoji = button.object().FindDeep("Emoji");
  if (!emoji) return;
  emoji->SetActive(false);
  LabelOf(button).Rectangle().sizeDelta.x = button.object().Require<RectTransform>().Size().x - kEmojiSize;
}

void OptinView::PlaceEmojis() const {
  PlaceEmoji(*_yes, Emoji(kThumbsUp));
  PlaceEmoji(*_no, Emoji(kPensive));
}

void OptinView::Pulse(Object& target) {
  NewSequence(target)
      .Append(TweenScale(target, kPulseScale, kPulseSeconds))
      .Append(TweenScale(target, 1, kPulseSeconds))
      .SetEase(Ease::OutQuad)
      .SetLoops(kEndlessLoops)
      .SetRealTime();
}

void OptinView::Pop() const {
  auto& group = object().Require<CanvasGroup>();
  // A view that steps through texts pops again and again. Ending the earlier pop keeps two
  // sequences from driving the same scale and alpha.
  KillTweens(object());
  group.alpha = 0;
  object().SetLocalScale(kPopScale);
  NewSequence(object())
      .Append(TweenScale(object(), 1, kPopSeconds))
      .Join(TweenValue(group, &group.alpha, 1, kPopSeconds))
      .SetRealTime();
}

// Blocks taps but reports nothing, so the caller must have the report under way by other means.
Tween OptinView::Wink() const {
  IgnoreFurtherTaps();
  Object& face =
      AddPicture(*_card, "Wink", Emoji("😉"), FromTop(-20, {270, 270})).object().SetLocalScale(0.5f);
  return TweenScale(face, 1, 2).SetEase(Ease::OutElastic).SetRealTime();
}

// True means that a routine is running and will report, so the caller must not report too. False
// means that nothing was started and the choice is still the caller's to handle. Both bursts can
// play together; the happy faces then set the pace, 0.9 + 0.5 = 1.4 seconds to the report instead
// of 2.
bool OptinView::CelebrateYes() {
  const bool confetti = _plan.HasExtra(Extras::ConfettiParticle);
  const bool happyFaces = _plan.HasExtra(Extras::HappyFaceParticle);
  if (!confetti && !happyFaces) return false;
  if (confetti) BurstConfetti(_yes->object());
  if (happyFaces) Burst(_yes->object(), Emoji("😄"));
  StartRoutine(happyFaces ? PopEmojiAndReport(true, 0.9f, 0.5f) : PopEmojiAndReport(true, 1.2f, 0.8f));
  return true;
}

bool OptinView::RegretNo() {
  if (!_plan.HasExtra(Extras::SadFaceParticle)) return false;
  Burst(_no->object(), Emoji(kPensive));
  StartRoutine(PopEmojiAndReport(false, 1.2f, 0.8f));
  return true;
}

Routine OptinView::PopEmojiAndReport(bool yes, float growSeconds, float settleSeconds) {
  // Taps go off before the first wait. Otherwise a second tap during the animation could start
  // another routine and report twice.
  IgnoreFurtherTaps();
  Object& emoji = PlaceEmoji(yes ? *_yes : *_no, Emoji(yes ? kThumbsUp : kPensive)).SetLocalScale(0);
  co_await TweenScale(emoji, 1.5f, growSeconds).SetEase(Ease::InOutElastic).SetRealTime();
  co_await TweenScale(emoji, 1, settleSeconds).SetEase(Ease::InOutElastic).SetRealTime();
  yes ? ReportYes() : ReportNo();
}

// Taps are blocked before the controller hears of the yes, so a view that stays up for a delayed
// close cannot send another.
void OptinView::ReportYes(bool isDelayedClose) {
  IgnoreFurtherTaps();
  _controller->OnClickedYes(isDelayedClose);
}

void OptinView::ReportNo() { _controller->OnClickedNo(); }

}  // namespace Hometide
