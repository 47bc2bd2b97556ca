/*
 * Builds an alert whose look and flow depend on the plan's extras. `Build` creates the plain card
 * and both rows, then applies each extra to them, and in passing collects the lists of texts to
 * walk through. From then on `ShowText` puts up each text with its buttons, picture and emojis. A
 * tap first tries an animation or a switch of labels, then the next text through `Step`, and
 * reports when no text is left. Two indices keep the walk through the multiple texts apart from
 * the one through the questions.
 */
#include "screens/optin/views/rich_view.h"

#include "screens/optin/idfa_optin_ui.h"
#include "screens/privacy/links.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

constexpr Vec2 kCardSize{780, 940};
constexpr Vec2 kRowSize{756, 134};
constexpr float kTitleHeight = 190;
constexpr float kTitleOffset = 125;  // from the card's top
constexpr float kTitleOffsetWithIcon = 170;

struct ColorMode {
  Color background;
  Color text;
};

constexpr ColorMode kDarkMode{Hex(0x2D2E2F), kWhite};
constexpr ColorMode kLightMode{Hex(0xD7D3D7), kBlack};

/// A description that is exactly a token shows as its picture.
constexpr std::pair<std::string_view, const char*> kIconTokens[] = {
    {"$ICON_COW", "🐮"},  {"$ICON_EARTH", "🌍"},  {"$ICON_APPLEVSANDROID", "📱"}, {"$ICON_USAFLAG", "🇺🇸"},
    {"$ICON_ROSE", "🌹"}, {"$ICON_VIOLET", "🪻"}, {"$ICON_SUGAR", "🍬"},          {"$ICON_HEART", "💖"}};

// Covers half of the screen's height, from the share `bottom` upwards. It starts transparent and
// shows once an extra raises its alpha.
Picture& AddHalf(Object& screen, Color color, float bottom) {
  Picture& half = AddPicture(screen, "Background", {}, {}, color.WithAlpha(0));
  half.Rectangle().anchorMin.y = bottom;
  half.Rectangle().anchorMax.y = bottom + 0.5f;
  return half;
}

}  // namespace

void IDFAOptinPopupType1::Build() {
  const ColorMode& colors = _controller->DarkMode ? kDarkMode : kLightMode;
  Object& card = AddPopup(kCardSize, colors.background);
  _backgroundFull = AddPicture(object(), "Background", {}, {}, kClear);
  _backgroundTop = AddHalf(object(), kGreen, 0.5f);
  _backgroundBottom = AddHalf(object(), kRed, 0);
  // The backgrounds were added after the card, so the card is moved behind them in the order of
  // siblings to be drawn on top.
  card.SetSiblingIndex(-1);

  AddMedal(card, Icon("shield"), FromTop(0, {210, 210}), kBlue);
  AddTexts(FromTop(kTitleOffset, {680, kTitleHeight}), FromTop(480, {680, 300}));
  // With the pivot at the top, the offsets in `ShowQuestionIcon` place the title's upper edge.
  // Moved down to 170, a title 190 high ends at 360, just above the icon, which starts at 500 -
  // 120 = 380.
  _title->Rectangle().pivot = Anchor::kTop;
  // Lets the title receive the clicks that `OnPointerClick` looks up as links.
  _title->raycastTarget = true;
  _title->style.color = _description->style.color = colors.text;
  _questionIcon = AddPicture(card, "QuestionIcon", {}, FromTop(500, {240, 240}));

  const bool reversed = _plan.HasExtra(Extras::ReversedButtons);
  const Color separator = colors.text.WithAlpha(0.3f);
  SetYesButton(AddRow("Yes", "Continue", reversed ? 0 : 1, separator));
  SetNoButton(AddRow("No", "Not now", reversed ? 1 : 0, separator));
  // The rows must exist by now, because several extras decorate the yes button.
  for (const Extras extra : _plan.GetExtras()) ApplyExtra(extra);
  AddXButton();
  AddHand();
}

Button& IDFAOptinPopupType1::AddRow(std::string name, std::string text, int row, Color separator) const {
  // Rows count from the bottom. Row 0 has its middle at 12 + 67 = 79 above the card's edge and row
  // 1 at 12 + 201 = 213, so yes is the upper row unless the extra reverses them.
  const Spot spot = FromBottom(12 + kRowSize.y * (0.5f + static_cast<float>(row)), kRowSize);
  Button& button = AddTextButton(*_card, std::move(name), std::move(text), spot);
  AddPicture(button.object(), "Separator", {}, FromTop(0, {kRowSize.x, 4}), separator);
  return button;
}

// Extras for the same background overwrite each other, so the later one in the plan's list wins.
// Those handled elsewhere, such as the reversed buttons, fall through to the default.
void IDFAOptinPopupType1::ApplyExtra(Extras extra) {
  const auto showHalves = [this](float alpha) {
    _backgroundTop->color.a = _backgroundBottom->color.a = alpha;
  };
  switch (extra) {
    case Extras::FullSubliminalColors: showHalves(0.8f); break;
    case Extras::FullSubliminalColorsNoTransparency:
    case Extras::ButtonWideSubliminalColors: showHalves(1); break;
    case Extras::SubliminalBackground: _backgroundFull->color = kWhite.WithAlpha(160 / 255.0f); break;
    case Extras::SubliminalBackgroundFull: _backgroundFull->color = Hex(0xB4B4B4); break;
    case Extras::ArrowsLeftRight:
      AddBadge(_yes->object(), "ArrowsLeft", "next", {{-72, 0}, {116, 116}, Anchor::kLeft}, kOrange);
      AddBadge(_yes->object(), "ArrowsRight", "back", {{72, 0}, {116, 116}, Anchor::kRight}, kOrange);
      break;
    case Extras::HighlightedYes:
      // Index 0 puts the overlay behind the label, which turns white to stand out from it.
      AddPicture(_yes->object(), "Overlay", RoundedRect(40), {.size = kRowSize - Vec2(28, 22)}, Hex(0x4BA3FC))
          .object()
          .SetSiblingIndex(0);
      LabelOf(*_yes).style.color = kWhite;
      break;
    case Extras::Multiple: _multipleTexts = _plan.Steps({Extras::Multiple}); break;
    case Extras::MultipleQuestion:
    case Extras::MultipleQuestionSingleChoice:
      _questionTexts = _plan.Steps({Extras::MultipleQuestion, Extras::MultipleQuestionSingleChoice});
      break;
    default: break;
  }
}

// An id without a text keeps the present texts and buttons, but the picture and emojis are still
// brought up to date. They come last because they depend on the labels' contents.
void IDFAOptinPopupType1::ShowText(int64_t textId) {
  if (_plan.GetText(textId)) {
    SetTitleAndDescription(textId);
    const std::span<const OptinPlan::Option> buttons = CurrentButtons();
    SetButtonTexts(buttons);
    // An empty list leaves the no button as it was; one option hides it, two or more show it.
    if (!buttons.empty()) _no->object().SetActive(buttons.size() > 1);
    // A lone button takes the bottom row.
    if (!_plan.HasExtra(Extras::ReversedButtons)) {
      _yes->object().SetLocalPosition(_no->object().LocalPosition() +
                                      kUp * (_no->object().IsActive() ? kRowSize.y : 0));
    }
  }
  ShowQuestionIcon();
  ShowEmojis();
}

// Compares the description as it now stands, so it must run after each change of text. "$ICON_COW"
// hides the description, shows the cow and lowers the title; any other text undoes all three.
void IDFAOptinPopupType1::ShowQuestionIcon() const {
  const auto token =
      std::ranges::find_if(kIconTokens, [this](auto entry) { return entry.first == _description->text; });
  const bool isIcon = token != std::end(kIconTokens);
  if (isIcon) _questionIcon->sprite = Emoji(token->second);
  _questionIcon->object().SetActive(isIcon);
  _description->object().SetActive(!isIcon);
  _title->Rectangle().SetAnchoredPosition({0, isIcon ? -kTitleOffsetWithIcon : -kTitleOffset});
}

void IDFAOptinPopupType1::ShowEmojis() const {
  if (_plan.HasExtra(Extras::EmojiButtons)) PlaceEmojis();
  // Both calls share the no button's one emoji holder, so the logo must come second to replace the
  // face.
  if (_plan.HasExtra(Extras::YoutubeIcon)) PlaceEmoji(*_no, VideoLogo());
}

// Options lie in one flat list, two per question or one with single choice. At index 1, two per
// question gives options 2 and 3. A lone option serves every question. The clamping turns an index
// past the end into an empty span, which `ShowText` takes as no change.
std::span<const OptinPlan::Option> IDFAOptinPopupType1::CurrentButtons() const {
  const std::span<const OptinPlan::Option> all = _plan.buttons;
  if (_questionTexts.empty() || all.size() == 1) return all;
  const size_t count = _plan.HasExtra(Extras::MultipleQuestionSingleChoice) ? 1 : 2;
  const auto rest = all.subspan(std::min(count * _currentQuestionModeIndex, all.size()));
  return rest.first(std::min(count, rest.size()));
}

bool IDFAOptinPopupType1::Step(const std::vector<int64_t>& texts, size_t& index) {
  if (index >= texts.size()) return false;
  Pop();
  // The index advances before `ShowText` runs, and `CurrentButtons` relies on that: the opening
  // text uses group 0 and the first step group 1.
  ShowText(texts[index++]);
  return true;
}

void IDFAOptinPopupType1::OnOptionYes() {
  // An animated yes ends the flow at once, whatever texts remain, since its routine reports.
  if (CelebrateYes()) {
    if (_plan.HasExtra(Extras::HappyThumbsUp)) Wink();
    return;
  }
  // With fewer than two options, yes leafs through the multiple texts. With two or more that is
  // left to the no button, and yes walks the questions or reports.
  const bool walksMultiple = !_multipleTexts.empty() && _plan.buttons.size() < 2;
  const bool stepped = walksMultiple ? Step(_multipleTexts, _currentMultipleIndex)
                                     : Step(_questionTexts, _currentQuestionModeIndex);
  if (!stepped) ReportYes();
}

void IDFAOptinPopupType1::OnOptionNo() {
  // With the extra, the first no just changes the labels: option 2 goes to the no button and
  // option 3 to the yes button, where they exist. The exchange sets the flag in the same test, so
  // the next no regrets, steps or reports.
  if (_plan.HasExtra(Extras::MultipleSwitch) && !std::exchange(_multipleSwitched, true)) {
    if (_plan.buttons.size() > 2) LabelOf(*_no).text = _plan.buttons[2].text;
    if (_plan.buttons.size() > 3) LabelOf(*_yes).text = _plan.buttons[3].text;
    ShowEmojis();
  } else if (!RegretNo() && !Step(_multipleTexts, _currentMultipleIndex)) {
    ReportNo();
  }
}

void IDFAOptinPopupType1::OnPointerClick(const PointerEvent& event) {
  const std::optional<std::string> link = _title->LinkAt(event.position);
  if (!link) return;
  const std::vector<std::string>& links = _title->Layout().text.links;
  // Logs the link's position among the title's links; equal links give the first one's position.
  LogInfo("{}", std::ranges::find(links, *link) - links.begin());
  if (IsWebLink(*link)) SystemDialogs::Instance().LaunchInAppBrowser(*link);
}

}  // namespace Hometide
