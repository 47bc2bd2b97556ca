/*
 * Offers the cross promotion panel as a screen for playtesting, with a clip drawn on the spot in
 * place of a downloaded one. OpenPanel writes the video and the record first and then shows the
 * panel over a plain background, because the panel stays closed without a promotion that is ready.
 */
#include "art/ui/ui.h"
#include "screens/cross_promo/cross_promotion_panel.h"
#include "tests/screens/cross_promo/stored_promotion.h"
#include "tests/video_support/clip.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

/// A balloon that rises over a bay.
Image Frame(int index) {
  // The index fills the balloon's y position: 44 in frame 0, 30 in frame 14. In SVG y grows
  // downwards, so it rises by one unit a frame.
  return RasterizeSvg(fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <rect width="100" height="100" fill="#B5DFF8"/> <circle cx="84" cy="16" r="10" fill="#FFCB52"/>
    <path d="M8 27h18M14 22h7M70 50h20M77 45h7" stroke="#FFF" stroke-width="8" stroke-linecap="round"/>
    <ellipse cx="12" cy="86" rx="36" ry="16" fill="#62C44A"/>
    <path d="M0 86q12-6 25 0t25 0t25 0t25 0v14H0z" fill="#4DB8F0"/>
    <g transform="translate(50 {})">
      <path d="M-7 20l3 12M7 20l-3 12" stroke="#8A5434"/> <ellipse rx="20" ry="22" fill="#FF6F91"/>
      <ellipse rx="12" ry="22" fill="#FFF6E8"/> <ellipse rx="4.5" ry="22" fill="#FF6F91"/>
      <rect x="-6" y="29" width="12" height="9" rx="2.5" fill="#DDA266"/>
    </g></svg>)svg",
                                  44 - index),
                      400, 400);
}

void OpenPanel() {
  std::vector<Image> frames;
  for (int i = 0; i < 15; ++i) frames.push_back(Frame(i));
  WriteClip(PromotedVideo(), frames);
  StorePromotion();
  Art::Ui::AddShade(Art::Ui::AddCanvas("Game"), Art::kMint).After(0, [] {
    CrossPromotionPanel::Instance().Show();
  });
}

// Nothing here calls OpenPanel directly; the entry hands it over under the name of the screen.
const Playtest::ScreenList kScreens{{"kit_cross_promo", OpenPanel}};

}  // namespace
}  // namespace Hometide
