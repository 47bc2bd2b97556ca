/*
 * Assembles the pieces that several screens share out of nested rects, pictures and labels. Most
 * functions return the component that the caller goes on to wire or restyle. Some child names
 * matter beyond their own function: the tick box finds "Box" and "Box/Hollow" by path, and a
 * settings screen looks up "Title".
 */
#include "screens/privacy/prompt_parts.h"

#include "screens/privacy/links.h"

namespace Hometide {

using namespace Art;
using namespace Art::Ui;

void UIToggleButton::SetAppearance() const {
  // The tick itself is never switched off. While the box is off, the inset of 70, added after the
  // tick of 60, covers it.
  object().Find("Box")->Require<Picture>().color = IsOn() ? kGreen : Darker(kGroove, 0.12f);
  object().Find("Box/Hollow")->SetActive(!IsOn());
}

Picture& AddMedal(Object& parent, Sprite picture, Spot spot, Color color) {
  // For a spot of 240 the face is 216 wide, which leaves a rim of 12 all round, and the icon is
  // 144.
  Object& medal = AddPicture(parent, "Medal", Disc(), spot).object();
  AddPicture(medal, "Face", Disc(), {.size = spot.size * 0.9f}, color);
  return AddPicture(medal, "Icon", std::move(picture), {.size = spot.size * 0.6f});
}

Label& AddHeading(Object& parent, std::string text, Spot spot, float size) {
  TextStyle style = BodyStyle(size);
  style.thicken = 0.018f;
  style.lineSpacing = 1.12f;
  return AddLabel(parent, "Title", std::move(text), spot, style);
}

Button& AddTextButton(Object& parent, std::string name, std::string text, Spot spot, Color color) {
  Object& button = AddRect(parent, std::move(name), spot);
  button.Add<NonDrawingGraphic>();
  AddLabel(button, "Label", std::move(text), {.size = spot.size - Vec2(24)}, BodyStyle(50, color));
  return button.Add<Button>();
}

Button& AddCloseButton(Object& card) {
  return AddIconButton(card, "Close", "close", {{-30, -30}, {116, 116}, Anchor::kTopRight}, kPink);
}

UIToggleButton& AddToggleRow(Object& parent, const std::string& name, std::string text, Spot spot,
                             const std::string& page) {
  constexpr float kEnd = 140;  // The room of the box, and of the link.
  Object& row = AddPicture(parent, name + "Row", RoundedRect(40), spot).object();
  // In a row 840 wide without a link, the text is 670 wide and shifted by 55, so it starts 140
  // from the left and ends 30 from the right. With a link it is 560 wide and centred.
  const float linkRoom = page.empty() ? 30 : kEnd;
  const Spot textSpot{{(kEnd - linkRoom) / 2, 0}, spot.size - Vec2(kEnd + linkRoom, 20)};
  AddText(row, "Text", std::move(text), textSpot, 40).style.align = TextAlign::Start;
  if (!page.empty()) {
    // The handler outlives this call, so it keeps its own copy of the page and not the reference.
    AddIconButton(row, name + "Link", "next", {{-kEnd / 2, 0}, {92, 92}, Anchor::kRight}).onClick +=
        [page] { OpenWebLink(PrivacyPage(page)); };
  }

  // The box takes touches well beyond its edge.
  Object& toggle = AddRect(row, name, {{kEnd / 2, 0}, {kEnd, spot.size.y}, Anchor::kLeft});
  toggle.Add<NonDrawingGraphic>();
  Object& box = AddPicture(toggle, "Box", RoundedRect(26), {.size = {88, 88}}).object();
  AddPicture(box, "Tick", Icon("tick"), {.size = {60, 60}});
  AddPicture(box, "Hollow", RoundedRect(18), {.size = {70, 70}}, kCream);
  // Added last because its `OnCreate` looks up the box and the inset.
  return toggle.Add<UIToggleButton>();
}

Banner AddBanner(Object& screen, Sprite picture, std::string text) {
  Object& card = AddCard(AddSafeArea(screen), "Banner", FromBottom(320, {1010, 200}));
  AddMedal(card, std::move(picture), {{105, 0}, {150, 150}, Anchor::kLeft}, kButter);
  AddText(card, "Text", std::move(text), {{-55, 0}, {500, 160}}, 44).style.align = TextAlign::Start;
  return {AddIconButton(card, "Settings", "settings", {{-228, 0}, {120, 120}, Anchor::kRight}, kGreen),
          AddIconButton(card, "Dismiss", "close", {{-92, 0}, {120, 120}, Anchor::kRight}, kPink)};
}

}  // namespace Hometide
