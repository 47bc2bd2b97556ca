#pragma once

#include <string>

#include "art/palette.h"
#include "art/ui/sprites.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/picture.h"

// The UI skin: each function adds one element, in the canvas units of a 1080 x 1920 screen.
//
//     Object& card = AddCard(AddCanvas("Quiz", 10), "Card", {.size = {800, 600}});
//     AddTitle(card, "Title", "Well done!", {{0, 160}, {700, 140}});
//     AddButton(card, "Next", "Next", {{0, -150}, {480, 170}}, kGreen, "next").onClick += GoOn;
namespace Hometide::Art::Ui {

/// Where an element lies in its parent.
struct Spot {
  Vec2 position{0};  ///< Of its middle, from the anchor, with y up.
  Vec2 size{0};      ///< Zero fills the parent.
  Vec2 anchor = Anchor::kCenter;
};

inline constexpr Color kTextColor = Hex(0x5A4470);
inline constexpr Color kGroove = Hex(0xDDD3E8);       ///< The empty part of a bar, a switch or a socket.
inline constexpr Color kShade = Hex(0x3A2A55, 0.6f);  ///< Dims what lies behind a panel.

/// White with an outline and a shadow: reads on anything.
TextStyle TitleStyle(float size, Color outline = kTextColor);
/// For text on a card.
TextStyle BodyStyle(float size, Color color = kTextColor);

/// A screen canvas, top-level unless it is given a parent.
Object& AddCanvas(std::string name, int sortOrder = 0, Object* parent = nullptr);
/// A canvas in the scene that faces -z and is `width` world units across.
Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position, float width, Vec2 size);
/// An empty rectangle.
Object& AddRect(Object& parent, std::string name, Spot spot = {});
/// An empty rectangle that fills the screen's safe area.
Object& AddSafeArea(Object& canvas);

Picture& AddPicture(Object& parent, std::string name, Sprite sprite, Spot spot = {}, Color tint = kWhite);
/// Covers its parent, and keeps touches from all that lies behind.
Picture& AddShade(Object& parent, Color color = kShade);
/// A rounded card with a white rim and a soft shadow. It takes touches.
Object& AddCard(Object& parent, std::string name, Spot spot, Color color = kCream);

Label& AddLabel(Object& parent, std::string name, std::string text, Spot spot, const TextStyle& style);
/// One line of outlined text, as large as the spot is high.
Label& AddTitle(Object& parent, std::string name, std::string text, Spot spot, Color outline = kTextColor);
/// A title on a banner, for the top edge of a card. The whole banner is the label's parent.
Label& AddRibbon(Object& parent, std::string name, std::string text, Spot spot, Color color = kPink);
/// A number, such as "2/5", on a white pill with a picture at its left end. The pill is the label's parent.
Label& AddCounter(Object& parent, std::string name, Sprite picture, std::string text, Spot spot);
Label& AddText(Object& parent, std::string name, std::string text, Spot spot, float size = 52);

/// A plump button. Its children "Label" and "Icon" exist if there is a text and an icon name.
Button& AddButton(Object& parent, std::string name, std::string text, Spot spot, Color color = kGreen,
                  const std::string& icon = "");
/// A round one.
Button& AddIconButton(Object& parent, std::string name, const std::string& icon, Spot spot,
                      Color color = kBlue);
/// A sliding switch.
Toggle& AddSwitch(Object& parent, std::string name, Spot spot, bool isOn);
/// Returns the bar's filling: set its `fillAmount`. The whole bar is its parent.
Picture& AddProgressBar(Object& parent, std::string name, Spot spot, Color color = kGreen);
/// A round mark with a white icon, such as "tick" on green or "close" on red.
Object& AddBadge(Object& parent, std::string name, const std::string& icon, Spot spot, Color color);
/// The pointing hand, with its fingertip at the position.
Object& AddTutorialHand(Object& parent, Vec2 position = {0, 0}, Vec2 anchor = Anchor::kCenter);
/// A masked column that scrolls. Returns the column, to add the rows to.
Object& AddScrollColumn(Object& parent, std::string name, Spot spot, float spacing = 24);

}  // namespace Hometide::Art::Ui
