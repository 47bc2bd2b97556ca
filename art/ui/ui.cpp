/*
 * Builds interface objects out of layered pictures and labels: canvases, cards, buttons, switches,
 * bars and scrolling columns. Nearly all go through AddRect, which turns a Spot into a placed
 * rectangle, and then AddPicture or AddLabel. Pieces are added from back to front, so the order of
 * calls is the order of drawing. Many inner sizes are shares of the spot's own height or width, so
 * those builders need a spot with a real size, not one that stretches.
 */
#include "art/ui/ui.h"

#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"

namespace Hometide::Art::Ui {
namespace {

// Half the height of the Pill drawing, so that a RoundedRect of this radius has ends to match it.
constexpr float kPillRadius = 80;

// Positive margins shrink the picture within its parent; negative ones let it reach beyond.
Picture& AddInset(Object& parent, std::string name, Sprite sprite, Insets margins, Color tint) {
  Picture& picture = AddPicture(parent, std::move(name), std::move(sprite), {}, tint);
  picture.Rectangle().Stretch(margins);
  return picture;
}

/// Slides the knob of a switch and colours its track.
class SwitchLook : public Component {
public:
  static constexpr float kSlideSeconds = 0.12f;

  SwitchLook(Picture& track, RectTransform& knob) : _track(track), _knob(knob) {}

protected:
  // Takes the toggle's state at once, so a switch that comes into view does not slide.
  void OnEnable() override { Show(Target()); }

  // Polls the toggle, so a change made by code slides as well. Real time keeps it moving at the
  // same speed whatever the game's time scale; a full slide takes 0.12 s.
  void OnLateFrame() override { Show(MoveTowards(_shown, Target(), Time::RealDelta() / kSlideSeconds)); }

private:
  float Target() const { return object().Require<Toggle>().IsOn() ? 1 : 0; }

  void Show(float on) {
    _shown = on;
    const Vec2 size = _track->Rectangle().Size();
    _track->color = Lerp(Darker(kGroove, 0.1f), kGreen, on);
    // The knob's centre travels the track's width less its height, half to either side. On a track
    // of 160 by 80 it goes from -40 to 40.
    _knob->SetAnchoredPosition({(SmoothStep(0, 1, on) - 0.5f) * (size.x - size.y), 0});
  }

  Handle<Picture> _track;
  Handle<RectTransform> _knob;
  float _shown = 0;
};

}  // namespace

TextStyle TitleStyle(float size, Color outline) {
  return {.size = size,
          .color = kWhite,
          .lineSpacing = 1.1f,
          .thicken = 0.018f,
          .outline = 0.11f,
          .outlineColor = outline,
          .shadowOffset = {0, -0.07f},
          .shadowColor = outline};
}

TextStyle BodyStyle(float size, Color color) { return {.size = size, .color = color}; }

// With no parent the canvas becomes an object of its own.
Object& AddCanvas(std::string name, int sortOrder, Object* parent) {
  Object& canvas = parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name));
  canvas.Add<RectTransform>().Stretch();
  canvas.Add<Canvas>(sortOrder);
  return canvas;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position, float width, Vec2 size) {
  // Scales the canvas's units to the world: a width of 2 for a size of 400 by 200 gives 0.005, and
  // so a height of 1. The size's x must not be zero.
  Object& canvas = parent.AddChild(std::move(name), position).SetLocalScale(width / size.x);
  canvas.Add<RectTransform>(size);
  canvas.Add<Canvas>(0, Canvas::Mode::World);
  return canvas;
}

Object& AddRect(Object& parent, std::string name, Spot spot) {
  auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>(spot.size).AnchorAt(spot.anchor);
  // A size of zero means filling the parent. Both parts must be zero; one alone does not stretch.
  if (spot.size == Vec2(0)) rect.Stretch();
  return rect.SetAnchoredPosition(spot.position).object();
}

Object& AddSafeArea(Object& canvas) { return AddRect(canvas, "SafeArea").Add<SafeAreaFitter>().object(); }

Picture& AddPicture(Object& parent, std::string name, Sprite sprite, Spot spot, Color tint) {
  return AddRect(parent, std::move(name), spot).Add<Picture>(std::move(sprite), tint);
}

Picture& AddShade(Object& parent, Color color) {
  Picture& shade = AddPicture(parent, "Shade", {}, {}, color);
  // Takes the touches that would otherwise reach what lies behind the shade.
  shade.raycastTarget = true;
  return shade;
}

Object& AddCard(Object& parent, std::string name, Spot spot, Color color) {
  Object& card = AddRect(parent, std::move(name), spot);
  // The shadow reaches 34 past the sides and 62 below, and the lip is the card's shape moved down
  // by 14.
  AddInset(card, "Shadow", SoftRect(), {-34, -62, -34, -10}, kShade.WithAlpha(0.3f)).hollow = true;
  AddInset(card, "Lip", RoundedRect(64), {0, -14, 0, 14}, kGroove).hollow = true;
  Picture& rim = AddPicture(card, "Rim", RoundedRect(64));
  rim.raycastTarget = true;
  // An opaque face hides the rim's middle, so the rim can be hollow. Under a face with an alpha
  // of, say, 0.5 it stays whole, as its middle shows through.
  rim.hollow = color.a == 1;
  // The radius is the rim's 64 less the inset of 12, which keeps the border even round the
  // corners.
  AddInset(card, "Face", RoundedRect(52), Insets::All(12), color);
  return card;
}

Label& AddLabel(Object& parent, std::string name, std::string text, Spot spot, const TextStyle& style) {
  return AddRect(parent, std::move(name), spot).Add<Label>(std::move(text), style);
}

Label& AddTitle(Object& parent, std::string name, std::string text, Spot spot, Color outline) {
  Label& label = AddLabel(parent, std::move(name), std::move(text), spot, {});
  // The size comes from the finished rectangle, not the spot, so a title that stretches gets a
  // real height too. That is why the style is set after the label is made.
  label.style = TitleStyle(label.Rectangle().Size().y * 0.85f, outline);
  label.wrap = false;
  return label;
}

Label& AddRibbon(Object& parent, std::string name, std::string text, Spot spot, Color color) {
  Object& ribbon = AddPicture(parent, std::move(name), Ribbon(color), spot).object();
  const float height = spot.size.y;
  // The label is raised because the banner lies above the middle of its drawing, and narrowed to
  // keep clear of the tails. A ribbon of 600 by 200 has a label of 360 by 104, raised by 24.
  return AddTitle(ribbon, "Label", std::move(text),
                  {{0, height * 0.12f}, {spot.size.x - height * 1.2f, height * 0.52f}}, Darker(color, 0.42f));
}

Label& AddCounter(Object& parent, std::string name, Sprite picture, std::string text, Spot spot) {
  Object& pill = AddPicture(parent, std::move(name), Pill(), spot).object();
  const float height = spot.size.y;
  AddPicture(pill, "Icon", std::move(picture), {{height * 0.4f, 0}, Vec2(height * 1.16f), Anchor::kLeft});
  TextStyle style = BodyStyle(height * 0.56f);
  style.thicken = 0.018f;
  // The label moves right and gives up width for the icon, which is taller than the pill. At 300
  // by 100 it is 170 wide and 36 right of the middle.
  return AddLabel(pill, "Label", std::move(text),
                  {{height * 0.36f, height * 0.05f}, {spot.size.x - height * 1.3f, height * 0.8f}}, style);
}

Label& AddText(Object& parent, std::string name, std::string text, Spot spot, float size) {
  return AddLabel(parent, std::move(name), std::move(text), spot, BodyStyle(size));
}

Button& AddButton(Object& parent, std::string name, std::string text, Spot spot, Color color,
                  const std::string& icon) {
  Picture& face = AddPicture(parent, std::move(name), ButtonFace(color), spot);
  face.raycastTarget = true;
  const auto [width, height] = std::pair(spot.size.x, spot.size.y);
  const float lift = height * 0.06f;  // The face lies above the lip.
  // With both icon and text, a button of 400 by 100 puts the icon at -138 and a label 276 wide at
  // 37. The icon ends at about -105 and the label starts at -101, so they do not touch. An icon
  // alone is centred, and text alone gets the whole width less the margins.
  const float iconRoom = icon.empty() ? 0 : height * 0.74f;
  const Color outline = Darker(color, 0.42f);
  if (!icon.empty()) {
    const float x = text.empty() ? 0 : height * 0.62f - width / 2;
    AddPicture(face.object(), "Icon", OutlinedIcon(icon, outline), {{x, lift}, Vec2(height * 0.65f)});
  }
  if (!text.empty()) {
    AddLabel(face.object(), "Label", std::move(text),
             {{iconRoom / 2, lift}, {width - iconRoom - height * 0.5f, height * 0.66f}},
             TitleStyle(height * 0.42f, outline));
  }
  return face.object().Add<Button>();
}

Button& AddIconButton(Object& parent, std::string name, const std::string& icon, Spot spot, Color color) {
  // The height follows from the width, and the one in the spot is ignored.
  spot.size.y = spot.size.x * 1.08f;
  return AddButton(parent, std::move(name), "", spot, color, icon);
}

Toggle& AddSwitch(Object& parent, std::string name, Spot spot, bool isOn) {
  Object& object = AddRect(parent, std::move(name), spot);
  object.Add<NonDrawingGraphic>();
  AddInset(object, "Rim", RoundedRect(kPillRadius), Insets::All(-spot.size.y * 0.07f), kWhite);
  Picture& track = AddPicture(object, "Track", Pill());
  const Picture& knob = AddPicture(object, "Knob", Pill(), {.size = Vec2(spot.size.y * 0.8f)});
  // SwitchLook requires a Toggle on its object and reads it when enabled, so the toggle is added
  // and set first.
  auto& toggle = object.Add<Toggle>();
  toggle.SetOn(isOn);
  object.Add<SwitchLook>(track, knob.Rectangle());
  return toggle;
}

Picture& AddProgressBar(Object& parent, std::string name, Spot spot, Color color) {
  Object& bar = AddPicture(parent, std::move(name), RoundedRect(kPillRadius), spot).object();
  const Insets rim = Insets::All(spot.size.y * 0.14f);
  AddInset(bar, "Track", RoundedRect(kPillRadius), rim, kGroove);
  Picture& filling = AddInset(bar, "Fill", Pill(), rim, color);
  // The caller drives the bar through the returned picture's fillAmount, which starts at zero.
  filling.fill = Picture::Fill::Grow;
  filling.fillAmount = 0;
  return filling;
}

Object& AddBadge(Object& parent, std::string name, const std::string& icon, Spot spot, Color color) {
  Object& badge = AddPicture(parent, std::move(name), Disc(), spot).object();
  // At 0.86 of the size the face leaves a white rim of 7% all round. The icon sits 3% higher than
  // the middle, as the Pill's face does above its lip.
  AddPicture(badge, "Face", Pill(), {.size = spot.size * 0.86f}, color);
  AddPicture(badge, "Icon", Icon(icon), {{0, spot.size.y * 0.03f}, spot.size * 0.54f});
  return badge;
}

Object& AddTutorialHand(Object& parent, Vec2 position, Vec2 anchor) {
  constexpr Vec2 kFingertip{0.4f, 0.92f};
  Picture& hand = AddPicture(parent, "Hand", Icon("hand"), {position, {240, 240}, anchor});
  // With the pivot at the fingertip, `position` is where the finger points, and turning or scaling
  // the hand keeps the tip in place.
  hand.Rectangle().pivot = kFingertip;
  return hand.object();
}

Object& AddScrollColumn(Object& parent, std::string name, Spot spot, float spacing) {
  Object& view = AddRect(parent, std::move(name), spot);
  view.Add<NonDrawingGraphic>();
  view.Add<Mask>();
  // The size of 1 by 1 keeps AddRect from stretching the column. Its pivot at the top makes it
  // grow downwards as rows are added.
  Object& column = AddRect(view, "Content", {.size = {1, 1}, .anchor = Anchor::kTop});
  column.Require<RectTransform>().pivot = Anchor::kTop;
  column.Add<Layout>(Layout::kColumn, spacing);
  view.Add<ScrollView>().content = column.Require<RectTransform>();
  // Returns the column inside the view, since rows must go there to be laid out and scrolled.
  return column;
}

}  // namespace Hometide::Art::Ui
