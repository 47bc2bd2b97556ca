/*
 * Gives the privacy screens their texts and their common layout. At creation the stored remote
 * texts are read and handed to the subclass's `Build`, which assembles its card with the helpers
 * below. Texts fall back twice: a missing or damaged store yields empty fields, and an empty field
 * yields to the wording in the screen.
 */
#include "screens/privacy/privacy_screen.h"

#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "platform/device.h"

namespace Hometide {

using namespace Art::Ui;

void PrivacyScreen::OnCreate() {
  BuildWhole([this] { Build(StoredTexts()); });
}

Localization PrivacyScreen::StoredTexts() {
  const std::string stored = Wexa::SettingsStorage::GetString(Wexa::Constants::GDPRPrefKey);
  try {
    if (!stored.empty()) return LocalizationFromStoredText(stored);
  } catch (const std::exception& error) {
    Wexa::Log::Exception(error);
  }
  return {};
}

std::string PrivacyScreen::Or(const std::string& remote, const std::string& own) {
  return Wexa::StringUtils::GetValueOrOriginal(remote, own);
}

std::string PrivacyScreen::WithGameName(std::string title) {
  return Wexa::StringUtils::ReplaceAll(std::move(title), "[REPLACE_GAME_NAME]",
                                       Device::Instance().Facts().productName);
}

Object& PrivacyScreen::AddPanel(float height, Sprite picture, Color color, std::string title) const {
  AddShade(object());
  Object& card = AddCard(object(), "Card", {{0, -30}, {kCardWidth, height}});
  // The medal's middle lies on the card's top edge, so 120 of its 240 rise above the card. The
  // heading spans 130 to 260 and thus clears the lower half.
  AddMedal(card, std::move(picture), FromTop(0, {240, 240}), color);
  AddHeading(card, std::move(title), FromTop(195, {kTextWidth, 130}));
  return card;
}

Label& PrivacyScreen::AddDescription(Object& card, std::string text, float height) {
  // The text's top edge stays at 270 whatever its height: 210 puts the middle at 375 and the lower
  // edge at 480.
  return AddText(card, "Description", std::move(text), FromTop(270 + height / 2, {kTextWidth, height}), 44);
}

Button& PrivacyScreen::AddMainButton(Object& card, std::string name, std::string text, float height,
                                     Color color) {
  return AddButton(card, std::move(name), std::move(text), FromBottom(height, {720, 156}), color);
}

}  // namespace Hometide
