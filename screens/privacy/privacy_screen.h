#pragma once

#include "protocol/gameconfig/localization_text.h"
#include "screens/privacy/prompt_parts.h"

namespace Hometide {

/// One of the kit's privacy screens. It shows while its object is active, and builds itself at its first
/// showing: most runs show none.
class PrivacyScreen : public Component {
protected:
  static constexpr float kCardWidth = 940;
  static constexpr float kTextWidth = 820;

  /// `texts` are the stored ones. Where one is empty, the screen's own holds.
  virtual void Build(const Localization& texts) = 0;

  void OnCreate() final;

  /// All empty when none are stored, or when they are damaged, which is logged.
  static Localization StoredTexts();
  /// The remote text, or else the screen's own.
  static std::string Or(const std::string& remote, const std::string& own);
  static std::string WithGameName(std::string title);

  /// Dims the game, and adds a card with a medal and the child "Title" at its top.
  Object& AddPanel(float height, Sprite picture, Color color, std::string title) const;
  /// Text below the title.
  static Label& AddDescription(Object& card, std::string text, float height);
  /// The wide button, that far above the card's bottom edge.
  static Button& AddMainButton(Object& card, std::string name, std::string text, float height = 130,
                               Color color = Art::kGreen);
};

}  // namespace Hometide
