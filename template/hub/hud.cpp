/*
 * Builds the canvas shown during play: callout, tutorials, progress bar, counters, loading
 * indicators and three pop-up texts, all below one object from AddSafeArea. The builders store in
 * UIViews the pieces that change later, and register their root objects by type through MakeFading
 * or MakePopping. Idle animations need no handle, since they run for as long as their object is
 * active. Clips find their targets by name, so renaming a child means changing the clip's path
 * too.
 */
#include "template/helpers/small_components.h"
#include "template/hub/hub_parts.h"

namespace Hometide::Hub {

using namespace Art;
using namespace Art::Ui;
using enum UIElementType;

namespace {

constexpr int kProgressSlots = 5;

void BuildCallout(Object& canvas, UIViews& views) {
  Object& card = AddCard(canvas, "Callout", {{0, -258}, {820, 132}, Anchor::kTop}, kButter);
  // The callout lies over the play area, so touches have to pass through it to what is beneath.
  card.Add<CanvasGroup>().blocksRaycasts = false;
  views.calloutText = AddText(card, "Text", "", {.size = {740, 96}}, 66);
  views.calloutText->wrap = false;
  views.calloutText->style.thicken = 0.01f;
  MakePopping(card, views, CalloutText);
}

void BuildTutorials(Object& canvas, UIViews& views) {
  Object& swipe = AddRect(canvas, "SwipeTutorial", {{0, 420}, {700, 300}, Anchor::kBottom});
  AddPicture(swipe, "Track", RoundedRect(), {.size = {520, 36}}, kWhite.WithAlpha(0.75f));
  AddTutorialHand(swipe);
  // The first and last keys are equal, so the loop has no jump. The hand's 240 units to either
  // side stay within the track, which reaches 260. The path relies on AddTutorialHand adding a
  // child named "Hand".
  AddIdleLoop(
      swipe,
      Clip("Swipe", 1.8f).Position("Hand", {{0, {-240, 0, 0}}, {0.9f, {240, 0, 0}}, {1.8f, {-240, 0, 0}}}));
  MakeFading(swipe, views, SwipeTutorial);

  Object& tap = AddRect(canvas, "TapTutorial", {{0, 400}, {900, 300}, Anchor::kBottom});
  views.tapToDoStuffTutorialText = AddTitle(tap, "Text", "Tap to Play", {{0, 130}, {900, 96}});
  AddPicture(tap, "Ripple", Ring(), {.size = {130, 130}});
  AddTutorialHand(tap);
  // The ripple starts at 0.25 seconds, just before the hand is at its smallest. It has faded to
  // nothing when it reaches full size at 0.9, so its jump back to the start of the loop is not
  // seen.
  AddIdleLoop(
      tap,
      Clip("Tap", 0.9f)
          .Scale("Hand", {{0, 1}, {0.3f, 0.85f}, {0.6f, 1}})
          .Scale("Ripple", {{0.25f, 0}, {0.9f, 1.1f}})
          .Float("Ripple",
                 {"alpha", [](Object& ripple, float alpha) { ripple.Require<Picture>().color.a = alpha; }},
                 {{0.5f, 1}, {0.9f, 0}}));
  MakeFading(tap, views, TapToDoStuffTutorial);
}

void BuildProgressBar(Object& canvas, UIViews& views) {
  Object& bar =
      AddPicture(canvas, "Progressbar", RoundedRect(), {{-170, -260}, {560, 84}, Anchor::kTop}).object();
  views.progressbarActive = Icon("star");
  views.progressbarInactive = Icon("star_empty");
  views.progressbarInactiveBonus = Emoji("🎁");
  for (int i = 0; i < kProgressSlots; ++i) {
    // The integer division gives 5 / 2 = 2, so the slots lie at -168, -84, 0, 84 and 168, with 14
    // units between them. An even number of slots would sit off centre: four would run from -168
    // to 84.
    views.progressbarSlots.emplace_back(
        AddPicture(bar, "Slot", views.progressbarInactive, {{(i - kProgressSlots / 2) * 84, 0}, {70, 70}}));
  }
  const auto addStage = [&](Vec2 anchor, Color color) -> Label& {
    Object& disc = AddPicture(bar, "Stage", ButtonFace(color), {{0, 0}, {104, 112}, anchor}).object();
    return AddTitle(disc, "Number", "1", {{0, 6}, {76, 60}}, Darker(color, 0.42f));
  };
  views.currentStageText = addStage(Anchor::kLeft, kGreen);
  views.nextStageText = addStage(Anchor::kRight, kViolet);
  MakeFading(bar, views, Progressbar);
}

void BuildCounters(Object& canvas, UIViews& views) {
  views.totalCoinsText = AddCoinCounter(canvas);
  // The bump is on the number and the fade below is on its parent, the pill, so the number can
  // jump while the pill and its coin keep still.
  views.totalCoinsTextAnim = AddClips(views.totalCoinsText->object(),
                                      {Clip("Bump", 0.2f).Scale("", {{0, 1}, {0.07f, 1.3f}, {0.2f, 1}})});
  views.collectedCoinsScaleCurve = {{0, 0}, {0.2f, 1}, {0.8f, 0.9f}, {1, 0.5f}};
  MakeFading(*views.totalCoinsText->object().Parent(), views, TotalCoinsText);

  views.feverSlider = AddProgressBar(canvas, "Fever", {{0, -380}, {520, 52}, Anchor::kTop}, kOrange);
  // AddProgressBar hands back the moving fill. Its parent is the whole bar, which is what gets the
  // flame and the fade.
  Object& fever = *views.feverSlider->object().Parent();
  AddPicture(fever, "Flame", Emoji("🔥"), {{0, 10}, {96, 96}, Anchor::kLeft});
  MakeFading(fever, views, FeverSlider);
}

// The three indicators share one spot near the bottom and differ in their type, by which a caller
// picks the one to show.
void BuildLoadingBars(Object& canvas, UIViews& views) {
  const auto addBar = [&](UIElementType type, const char* name) -> Object& {
    Object& bar = AddRect(canvas, name, {{0, 260}, {600, 160}, Anchor::kBottom});
    MakeFading(bar, views, type);
    return bar;
  };
  Object& spinner = addBar(LoadingBar1, "LoadingSpinner");
  // The name matters: LoadingBar turns the child "Overlay" unless jigglyMovement is set. With its
  // default delay of 0.1 seconds, twelve jumps make a full turn in 1.2 seconds.
  Picture& arc = AddPicture(spinner, "Overlay", Ring(0.3f), {.size = {140, 140}});
  arc.fill = Picture::Fill::Clockwise;
  // The missing quarter is what makes the turning visible; a closed ring would seem to stand
  // still.
  arc.fillAmount = 0.75f;
  spinner.Add<LoadingBar>();

  Object& dots = addBar(LoadingBar2, "LoadingDots");
  Clip bounce("Bounce", 1);
  for (int i = 0; i < 3; ++i) {
    // The dots start at 0, 0.15 and 0.3 seconds and hop for half a second each. The last lands at
    // 0.8, which leaves a rest of 0.2 in the one-second loop.
    const float start = 0.15f * static_cast<float>(i);
    AddPicture(dots, std::to_string(i), Disc(), {{(i - 1) * 90, 0}, {60, 60}}, ToyColor(i));
    bounce.MoveBy(std::to_string(i), {{start, kZero}, {start + 0.25f, {0, 50, 0}}, {start + 0.5f, kZero}});
  }
  AddIdleLoop(dots, bounce);

  Object& bar = addBar(LoadingBar3, "LoadingBar");
  AddProgressBar(bar, "Bar", {.size = {560, 56}}, kPink);
  AddIdleLoop(bar, Clip("Fill", 1.5f).Float("Bar/Fill", &Picture::fillAmount, {{0, 0}, {1.5f, 1}}));
}

}  // namespace

void BuildHud(Object& hub, UIViews& views) {
  Object& canvas = AddSafeArea(AddCanvas("GameplayCanvas", kGameplayOrder, &hub));
  BuildCallout(canvas, views);
  BuildTutorials(canvas, views);
  BuildProgressBar(canvas, views);
  BuildCounters(canvas, views);
  BuildLoadingBars(canvas, views);
  // The first row alone names std::tuple: the list takes its type from it and the braced rows
  // convert. The texts are 130 high and 150 apart, so they do not overlap when several show at
  // once.
  for (const auto& [type, text, y] : {std::tuple(FeverFeedback, "FEVER!", 430),
                                      {LevelPassedText, "LEVEL PASSED", 280},
                                      {BonusLevelText, "BONUS LEVEL", 130}}) {
    MakePopping(AddTitle(canvas, text, text, {{0, y}, {900, 130}}, Darker(kPink, 0.3f)).object(), views,
                type);
  }
}

}  // namespace Hometide::Hub
