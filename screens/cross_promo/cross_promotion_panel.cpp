#include "screens/cross_promo/cross_promotion_panel.h"

#include "engine/canvas/mask.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/cross_promo/wexa_cross_promo.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "platform/device.h"
#include "screens/privacy/prompt_parts.h"

namespace Hometide {
namespace {

using namespace Art;
using namespace Art::Ui;
using Wexa::WexaCrossPromo;
namespace Log = Wexa::Log;

constexpr int kSortOrder = 890;

}  // namespace

void CrossPromotionPanel::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
  BuildWhole([this] { BuildCanvas(); });
  _player->started.Add(this, &CrossPromotionPanel::PlayerOnStarted);
  _player->errorReceived.Add(this, &CrossPromotionPanel::PlayerOnErrorReceived);
}

void CrossPromotionPanel::BuildCanvas() {
  _canvas = AddCanvas("CrossPromo", kSortOrder, &object()).SetActive(false);
  AddShade(*_canvas);
  Object& card = AddCard(*_canvas, "Card", {.size = {900, 1380}});
  AddRibbon(card, "Ribbon", "More games", FromTop(0, {640, 170}), kViolet);
  _headlineText = AddHeading(card, "", FromTop(185, {780, 150}));

  Object& window = AddPicture(card, "Window", {}, FromTop(690, {800, 800}), kInk).object();
  window.Add<Mask>(RoundedRect());
  Picture& image = AddPicture(window, "Video", {});
  image.preserveAspect = true;
  _player = image.object().Add<VideoPlayer>();

  Button& play = AddButton(card, "Play", "Play", FromBottom(150, {640, 170}), kGreen, "play");
  play.onClick.Add(this, &CrossPromotionPanel::OnPlayClick);
  _buttonText = LabelOf(play);
  AddCloseButton(card).onClick.Add(this, &CrossPromotionPanel::Hide);
}

void CrossPromotionPanel::Show() {
  if (!Wexa::SettingsStorage::HasKey(Wexa::Constants::CrossPromotionData)) return;
  Log::Info("Show", "Showing Cross Promotion panel...");
  try {
    const WexaCrossPromo& cache = WexaCrossPromo::Instance();
    _headlineText->text = cache.Game().Text;
    _buttonText->text = cache.Game().ButtonText;
    _canvas->SetActive(true);
    _player->Play(cache.VideoPath());
  } catch (const std::exception& error) {
    Log::Exception(error);
    Hide();
  }
}

void CrossPromotionPanel::Hide() const {
  _player->Stop();
  _canvas->SetActive(false);
}

void CrossPromotionPanel::OnPlayClick() const {
  try {
    const Wexa::GetCrossPromotionResponse& game = WexaCrossPromo::Instance().Game();
    WexaAnalytics::Instance().LogCrossPromoClick(game.GameId, game.GameName, game.Creative);
    Device::Instance().OpenUrl("market://details?id=" + game.AndroidBundleId);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void CrossPromotionPanel::PlayerOnStarted() const {
  Log::Debug("PlayerOnStarted", "VideoPlayer: started");
  try {
    const Wexa::GetCrossPromotionResponse& game = WexaCrossPromo::Instance().Game();
    WexaAnalytics::Instance().LogCrossPromoImpression(game.GameId, game.GameName, game.Creative);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void CrossPromotionPanel::PlayerOnErrorReceived(const std::string& message) const {
  Log::Debug("PlayerOnErrorReceived", "VideoPlayer: error: {}", message);
  Hide();
}

}  // namespace Hometide
