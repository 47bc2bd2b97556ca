/*
 * Builds the placeholder card and banner, and runs the card's countdown. The close button only
 * sets `closedEarly`; `Play` sees that after its next wait and yields false. Removing the object
 * is left to whoever started the countdown.
 */
#include "platform/local/placeholder_ad.h"

#include "art/ui/ui.h"
#include "engine/core/time.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;

// An ad lies over all that the game draws.
constexpr int kBannerSortOrder = 810;
// Higher than the banner's, so that a card covers a banner that is still up.
constexpr int kCardSortOrder = 1000;

}  // namespace

Task<bool> PlaceholderAd::Play() {
  for (float watched = 0; watched < kSeconds; watched += Time::RealDelta()) {
    // Half full at 1.5 of the 3 seconds.
    progress->fillAmount = watched / kSeconds;
    co_await NextFrame();
    // Looked at before the loop tests the time again, so a close in the last frame still counts as
    // early.
    if (closedEarly) co_return false;
  }
  co_return true;
}

void BuildPlaceholderAd(Object& object, bool rewarded) {
  object.name = "PlaceholderAd";
  PlaceholderAd& ad = object.Add<PlaceholderAd>();
  Object& canvas = AddCanvas("Canvas", kCardSortOrder, &object);
  AddShade(canvas, Hex(0x3A2A55));

  Object& card = AddCard(canvas, "Card", {.size = {860, 900}});
  Object& screen = AddPicture(card, "Screen", RoundedRect(), {{0, 170}, {420, 300}}, kViolet).object();
  AddPicture(screen, "Icon", Icon("video"), {.size = {200, 200}});
  AddText(card, "Title", "Placeholder ad", {{0, -70}, {740, 110}}, 80);
  AddText(card, "Note", rewarded ? "Wait a moment to earn your reward." : "The game goes on in a moment.",
          {{0, -180}, {740, 80}}, 42);
  // `Play` writes to this bar before its first wait, so the handle must be set while the card is
  // built.
  ad.progress = AddProgressBar(card, "Progress", {{0, -310}, {660, 56}});
  ad.progress->fillAmount = 0;
  AddIconButton(card, "Close", "close", {{-40, -40}, {130, 130}, Anchor::kTopRight}, kPink)
      .onClick.Add(&ad, [&ad] { ad.closedEarly = true; });
}

void BuildPlaceholderBanner(Object& object) {
  object.name = "PlaceholderBanner";
  Object& safeArea = AddSafeArea(AddCanvas("Canvas", kBannerSortOrder, &object));
  Picture& strip =
      AddPicture(safeArea, "Strip", RoundedRect(24), {{0, 75}, {960, 140}, Anchor::kBottom}, kCream);
  strip.raycastTarget = true;
  AddText(strip.object(), "Title", "Placeholder banner", {});
}

}  // namespace Hometide
