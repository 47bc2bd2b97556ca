/*
 * Sends simulated fingers across panels, buttons, toggles, lists and colliders, and checks who
 * hears what. A touch goes to the topmost graphic that takes it, or else to a collider, then
 * climbs the parents to the nearest handler, which keeps that finger until it lifts. Listeners
 * write the events down as words, so both the choice and the order are compared.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace Hometide {
namespace {

/// Writes down what it hears; a run of drags is one word.
class Listener : public Component, public PointerHandler {
public:
  // Empties the record too, so the next check sees only what came after.
  std::string Take() { return std::exchange(_heard, ""); }

  void OnPointerDown(const PointerEvent& event) override {
    _heard += fmt::format("down{} ", event.pointerId);
  }

  void OnPointerUp(const PointerEvent& event) override { _heard += fmt::format("up{} ", event.pointerId); }

  void OnPointerClick(const PointerEvent&) override { _heard += "click "; }

  void OnBeginDrag(const PointerEvent&) override { _heard += "begin "; }

  // The number of drag events depends on the frames a move takes, so a run is written once to keep
  // the text stable.
  void OnDrag(const PointerEvent&) override { _heard += _heard.ends_with("drag ") ? "" : "drag "; }

  void OnEndDrag(const PointerEvent&) override { _heard += "end "; }

  void OnPointerEnter(const PointerEvent&) override { _heard += "enter "; }

  void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }

private:
  std::string _heard;
};

class PointerTest : public CanvasFixture {
protected:
  Listener& AddListener(float x) { return AddPanel(root, {x, 0}, {200, 200}).object().Add<Listener>(); }

  Button& AddButton(Object& parent) {
    auto& button = AddPanel(parent, {0, 0}, {400, 200}).object().Add<Button>();
    button.onClick += [this] { ++clicks; };
    return button;
  }

  int clicks = 0;
};

// A lifted finger no longer hovers, so a tap ends with an exit.
constexpr const char* kTapped = "enter down0 up0 click exit ";

TEST_F(PointerTest, AShakyTapBubblesToTheNearestHandlerAsAClick) {
  auto& outer = root.Add<Listener>();
  Listener& inner = AddListener(0);
  // Has no handler of its own and lies outside its parent's panel, so a hit here reaches the
  // parent through the hierarchy alone.
  AddPanel(inner.object(), {300, 0}, {100, 100});
  Press(At(300, 0));
  // Four units are two pixels, too little to begin a drag.
  MoveTo(At(304, 0));
  Release();
  EXPECT_EQ(inner.Take(), kTapped);
  EXPECT_EQ(outer.Take(), "");

  // A disabled handler is passed over and the search goes on to its parent.
  inner.SetEnabled(false);
  Tap(At(300, 0));
  EXPECT_EQ(outer.Take(), kTapped);
}

TEST_F(PointerTest, DragAndReleaseGoToThePressedObject) {
  Listener& pressed = AddListener(-200);
  Listener& other = AddListener(200);
  Press(At(-200, 0));
  MoveTo(At(200, 0));
  Release();
  // The pressed panel goes on hearing the drag after the finger has left it. Since this was a
  // drag, there is no click.
  EXPECT_EQ(pressed.Take(), "enter down0 begin drag exit drag up0 end ");
  EXPECT_EQ(other.Take(), "enter exit ");
}

TEST_F(PointerTest, EachFingerKeepsItsOwnObjectEvenIfAnotherIsDestroyed) {
  Listener& left = AddListener(-200);
  Listener& right = AddListener(200);
  Press(At(-200, 0), 0);
  Press(At(200, 0), 1);
  left.object().Destroy();
  // Finger 0 moves and lifts with its object gone, which must neither fail nor disturb finger 1.
  MoveTo(At(-200, 300), 0.1f, 0);
  Release(0);
  Release(1);
  EXPECT_EQ(right.Take(), "enter down1 up1 click exit ");
}

TEST_F(PointerTest, TheTopmostGraphicThatTakesTouchesWins) {
  auto& front = NewObject("Front").Add<Canvas>(5);
  auto& group = front.object().Add<CanvasGroup>();
  Picture& cover = AddPanel(front.object(), {0, 0}, {100, 100});
  Picture& first = AddPanel(root, {0, 0}, {100, 100});
  Picture& second = AddPanel(root, {0, 0}, {100, 100});
  EXPECT_EQ(Canvas::GraphicAt(kMiddle), &cover);
  // Letting touches through uncovers the root canvas, where the later sibling lies on top.
  group.blocksRaycasts = false;
  EXPECT_EQ(Canvas::GraphicAt(kMiddle), &second);
  // A graphic on a disabled canvas cannot be hit, so the one below it is next.
  second.object().Add<Canvas>().SetEnabled(false);
  EXPECT_EQ(Canvas::GraphicAt(kMiddle), &first);
  first.raycastTarget = false;
  EXPECT_EQ(Canvas::GraphicAt(kMiddle), nullptr);
}

TEST_F(PointerTest, CollidersGetTheTouchesThatNoGraphicTakes) {
  NewObject("Camera", {0, 0, -10}).Add<Camera>();
  Object& toy = NewObject("Toy");
  // The collider is on a child, so the touch has to climb to the listener on the toy.
  toy.AddChild("Part").Add<BoxCollider>();
  auto& listener = toy.Add<Listener>();
  Tap(kMiddle);
  EXPECT_EQ(listener.Take(), kTapped);
  EXPECT_FALSE(IsPointerOverUi());

  // This panel has no handler, yet it still takes the touch and keeps it from the toy behind.
  AddPanel(root, {0, 0}, {100, 100});
  Tap(kMiddle);
  EXPECT_EQ(listener.Take(), "");
  EXPECT_TRUE(IsPointerOverUi());
}

TEST_F(PointerTest, AButtonHeldAtItsEdgeDoesNotShrinkAwayFromTheFinger) {
  const Button& button = AddButton(root);
  Time::SetScale(0);
  // Three units inside the edge at 200, where a pressed button that shrank its touch area would
  // slip from under the finger and lose the click.
  Press(At(197, 0));
  RunFrames(20);
  // The press is animated even while game time stands still.
  EXPECT_EQ(button.object().Require<RectTransform>().squeeze, Button::kPressedScale);
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonIgnoresTapsUnlessItAndItsGroupsAreInteractable) {
  auto& group = root.Add<CanvasGroup>();
  Button& button = AddButton(root);
  for (const bool own : {false, true}) {
    for (const bool groups : {false, true}) {
      button.interactable = own;
      group.interactable = groups;
      Tap(kMiddle);
      // Reading the count also resets it for the next of the four combinations.
      EXPECT_EQ(std::exchange(clicks, 0), own && groups ? 1 : 0);
    }
  }
}

TEST_F(PointerTest, AToggleReportsOnlyChanges) {
  auto& toggle = AddPanel(root, {0, 0}, {200, 200}).object().Add<Toggle>();
  toggle.onMark = root.AddChild("Tick");
  std::vector<bool> changes;
  toggle.onValueChanged += [&](bool on) { changes.push_back(on); };
  Tap(kMiddle);
  // Already on, so nothing is reported; the second tap then turns it off.
  toggle.SetOn(true);
  Tap(kMiddle);
  EXPECT_EQ(changes, (std::vector{true, false}));
  EXPECT_FALSE(toggle.onMark->IsActive());
}

TEST_F(PointerTest, DraggingAButtonScrollsItsListWhichGlidesToItsEnd) {
  Object& view = AddPanel(root, {0, 0}, {600, 600}).object();
  view.Add<Mask>();
  RectTransform& content = AddRect(view, {0, 0}, {600, 1000}).AnchorAt(Anchor::kTop);
  content.pivot = Anchor::kTop;
  auto& scroll = view.Add<ScrollView>();
  scroll.content = content;
  // Makes the button reach from -400 to 0 on the canvas, 100 units past the view's lower edge at
  // -300.
  AddButton(content.object()).object().Require<RectTransform>().sizeDelta.y = 400;

  Tap(At(0, -200));
  EXPECT_EQ(clicks, 1);
  Press(At(0, -200));
  MoveTo(At(0, 0), 0.15f);
  // The content is 400 taller than the view, so dragging by 200 moves it from 1 at the top to 0.5.
  EXPECT_NEAR(scroll.VerticalPosition(), 0.5f, 0.03f);
  Release();
  RunSeconds(2);
  // The drag took the press over from the button, so letting go did not click.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scroll.VerticalPosition(), 0);

  scroll.SetVerticalPosition(1);
  Tap(At(0, -305));  // On the button, but outside the mask.
  RunSeconds(1);
  EXPECT_EQ(content.AnchoredPosition().y, 0);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Hometide
