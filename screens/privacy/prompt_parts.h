#pragma once

#include "art/ui/ui.h"

// The pieces that the privacy screens and the opt-in views have in common.
namespace Hometide {

inline constexpr Color kLinkColor = Hex(0x307BF6);

/// A tick box.
class UIToggleButton : public Toggle {
public:
  UIToggleButton() {
    onValueChanged += [this](bool) { SetAppearance(); };
  }

protected:
  void OnCreate() override { SetAppearance(); }

private:
  void SetAppearance() const;
};

/// A spot whose middle lies that far below its parent's top edge, or above its bottom edge.
inline Art::Ui::Spot FromTop(float distance, Vec2 size, float x = 0) {
  return {{x, -distance}, size, Anchor::kTop};
}

inline Art::Ui::Spot FromBottom(float distance, Vec2 size, float x = 0) {
  return {{x, distance}, size, Anchor::kBottom};
}

/// A picture on a coloured disc with a white rim. Returns the picture.
Picture& AddMedal(Object& parent, Sprite picture, Art::Ui::Spot spot, Color color);
Label& AddHeading(Object& parent, std::string text, Art::Ui::Spot spot, float size = 64);
/// A button that is only its text, in the child "Label".
Button& AddTextButton(Object& parent, std::string name, std::string text, Art::Ui::Spot spot,
                      Color color = kLinkColor);
/// The round button on a card's top right corner, named "Close".
Button& AddCloseButton(Object& card);
/// A white strip with a tick box, named `name`, and a text. With a page of the privacy site, it also has a
/// button that opens the page, named `name` + "Link".
UIToggleButton& AddToggleRow(Object& parent, const std::string& name, std::string text, Art::Ui::Spot spot,
                             const std::string& page = "");

struct Banner {
  Button& settings;
  Button& close;
};

/// A strip across the foot of the screen, above the place of an ad banner.
Banner AddBanner(Object& screen, Sprite picture, std::string text);

inline Label& LabelOf(const Button& button) { return *button.object().GetInChildren<Label>(); }

}  // namespace Hometide
