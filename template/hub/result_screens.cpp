/*
 * Builds what appears when a level ends, on a single canvas: the completed screen with its peeling
 * note, the panel for the next unlock, and the failed screen in a simple and an advanced form.
 * Handles go into UIViews, and the note's moving parts into its PostIt component. The three roots
 * are registered as separate fading elements. Siblings draw in the order they are added, so the
 * order of the calls decides what covers what.
 */
#include "template/hub/hub_parts.h"

namespace Hometide::Hub {

using namespace Art;
using namespace Art::Ui;

namespace {

constexpr float kNote = 720;  // The note's side.

constexpr char kNoteFace[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <linearGradient id="p" x2="0" y2="1"><stop stop-color="#FFE06E"/><stop offset=".2" stop-color="#FFEC96"/>
    <stop offset="1" stop-color="#FFE585"/></linearGradient>
  <rect width="100" height="100" rx="4" fill="url(#p)"/>
  <rect x="32" y="3" width="36" height="9" rx="4.5" fill="#FF8FAB"/>
  <path d="M38 7.5h.1M46 7.5h.1M54 7.5h.1M62 7.5h.1" stroke="#fff" stroke-width="3" stroke-linecap="round"/></svg>)svg";

constexpr char kFoldShading[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 64">
  <linearGradient id="s" y1="1" x2="0" y2="0"><stop stop-color="#D9992E" stop-opacity=".75"/>
    <stop offset=".35" stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </linearGradient><rect width="8" height="64" fill="url(#s)"/></svg>)svg";

// The pivot is the point that the object is placed by and turns about. The same object is
// returned, so that calls can be nested.
Object& WithPivot(Object& object, Vec2 pivot) {
  object.Require<RectTransform>().pivot = pivot;
  return object;
}

// Has the form that a clip's Float track calls, and fades one graphic without needing a
// CanvasGroup.
void SetGraphicAlpha(Object& object, float alpha) { object.Require<Graphic>().color.a = alpha; }

/// The rig's origin is the note's bottom left corner, from which it is peeled.
void BuildCurlRig(Object& note, PostIt& postIt) {
  // Half the side back from the note's centre, (-360, -360), puts the origin on the corner. In the
  // rig's units the opposite corner is then (720, 720).
  Object& rig = AddRect(note, "Rig", {Vec2(-kNote / 2), {1, 1}});
  postIt.corner = AddRect(rig, "Corner", {{70, 60}, {1, 1}});
  // The mask is 5760 units wide and placed by the middle of its bottom edge, so its sides lie 2880
  // away. The note's diagonal is about 1018, so near the note it is the bottom edge that cuts,
  // however the mask is turned.
  postIt.mask = WithPivot(AddRect(rig, "Mask", {.size = Vec2(8 * kNote)}), Anchor::kBottom);
  postIt.mask->Add<Mask>();

  Object& face =
      WithPivot(AddRect(*postIt.mask, "Rear", {{0, 0}, Vec2(kNote), Anchor::kBottom}), Anchor::kBottomLeft);
  // Added before the paper, so it lies beneath. It is 28 units larger on each side and shifted
  // right and down, which leaves a soft rim.
  AddPicture(face, "Shadow", SoftRect(), {{8, -16}, Vec2(kNote + 56)}, kShade.WithAlpha(0.4f));
  AddPicture(face, "Paper", SvgSprite(kNoteFace, Vec2(512)));
  postIt.rear = face;
  postIt.label = AddText(face, "Task", "", {{0, 130}, {620, 220}}, 88);
  postIt.label->style.thicken = 0.012f;
  postIt.label->style.lineSpacing = 1.1f;
  // Has no sprite yet; the choices are collected in views.postItEmojis.
  postIt.emoji = AddPicture(face, "Emoji", {}, {{-120, -150}, {230, 230}});
  AddBadge(face, "Tick", "tick", {{150, -150}, {230, 230}}, kGreen);

  // Comes after "Rear" and so draws over it. Its own mask trims the fold's shading to the sheet.
  postIt.front = WithPivot(AddPicture(*postIt.mask, "Front", RoundedRect(28),
                                      {{0, 0}, Vec2(kNote), Anchor::kBottom}, Hex(0xFFF3B8))
                               .object(),
                           Anchor::kTopLeft);
  postIt.front->Add<Mask>();
  // At 2880 units the strip is far longer than the sheet's diagonal, so its ends do not show at
  // any angle.
  postIt.gradient = WithPivot(AddPicture(*postIt.front, "Gradient", SvgSprite(kFoldShading, {8, 64}),
                                         {{0, 0}, {4 * kNote, 130}, Anchor::kTopLeft})
                                  .object(),
                              Anchor::kBottom);
}

void BuildCompletedScreen(Object& canvas, UIViews& views) {
  Object& menu = AddShade(canvas, kWhite.WithAlpha(0.12f)).object();
  menu.name = "LevelCompletedMenu";
  views.levelCompletedText = AddLabel(menu, "Text", "LEVEL\nCOMPLETED!", {{0, 330}, {980, 360}},
                                      TitleStyle(140, Darker(kGreen, 0.42f)));
  views.levelCompletedRestartButton =
      AddIconButton(menu, "Replay", "restart", {{-250, 290}, {150, 150}, Anchor::kBottom});
  views.nextLevelButton =
      AddButton(menu, "Next", "Next", {{100, 290}, {440, 170}, Anchor::kBottom}, kGreen, "next");

  Object& note = AddRect(menu, "PostIt", {{0, 90}, Vec2(kNote)}).SetActive(false);
  note.Add<Canvas>();
  // The component must be there before BuildCurlRig, which writes its handles into it.
  views.postIt = note.Add<PostIt>();
  BuildCurlRig(note, *views.postIt);
  // The curl begins at (70, 60), where BuildCurlRig puts the corner, so nothing jumps at the
  // start, and it ends well past the far corner at (720, 720). In the other clip the tick waits
  // until the note has settled at 0.3 seconds, then pops to 1.25 and rests at 1.
  AddClips(note, {Clip("Curl", 0.9f)
                      .Position("Corner", {{0, {70, 60, 0}}, {0.4f, {520, 400, 0}}, {0.9f, {1500, 1560, 0}}}),
                  Clip("PostItCanvasAppear", 0.65f)
                      .Scale("", {{0, 0.2f}, {0.2f, 1.08f}, {0.3f, 1}})
                      .Rotation("", {{0, {0, 0, -20}}, {0.3f, {0, 0, 4}}})
                      .Scale("Tick", {{0.3f, 0}, {0.5f, 1.25f}, {0.65f, 1}})});
  for (const char* emoji : {"😍", "🥳", "😎", "🤩", "😊", "👍", "💖"})
    views.postItEmojis.push_back(Emoji(emoji));
  MakeFading(menu, views, UIElementType::LevelCompletedMenu);
}

void BuildNextUnlockPanel(Object& canvas, UIViews& views) {
  Object& card = AddCard(canvas, "NextUnlockPanel", {{0, 520}, {860, 230}, Anchor::kBottom});
  Object& glow = AddPicture(card, "Unlocked", Icon("star"), {{-300, 0}, {280, 280}}).object();
  // The player is on the star alone, so the card holds still while the star pops up behind the
  // icon.
  views.nextUnlockUnlockedAnim =
      AddClips(glow, {Clip("Unlocked", 0.5f).Scale("", {{0, 0}, {0.3f, 1.2f}, {0.5f, 1}})});
  views.nextUnlockIcon = AddPicture(card, "Icon", {}, {{-300, 0}, {150, 150}});
  views.nextUnlockLockIcon = AddBadge(card, "Lock", "lock", {{-235, 55}, {76, 76}}, kViolet);
  views.nextUnlockProgress = AddProgressBar(card, "Progress", {{110, -40}, {520, 64}}, kYellow);
  views.nextUnlockProgressText = AddText(card, "Percent", "", {{110, 42}, {300, 80}}, 64);
  // Spans x = -160 to 380 and is added last, so while it is active it covers the progress bar
  // beneath it.
  views.nextUnlockEquipButton = AddButton(card, "Equip", "Equip", {{110, 0}, {540, 160}}, kOrange, "tick");
  MakeFading(card, views, UIElementType::NextUnlockPanel);
}

void BuildSimpleFailPanel(Object& menu, UIViews& views) {
  Object& card = AddCard(menu, "Simple", {.size = {820, 800}});
  AddTitle(card, "Title", "OH NO!", {{0, 265}, {640, 140}}, Darker(kPink, 0.35f));
  AddPicture(card, "Face", Emoji("🥺"), {{0, 30}, {240, 240}});
  views.levelFailedRestartButton =
      AddButton(card, "Restart", "Try Again", {{0, -240}, {620, 180}}, kBlue, "restart");
  views.levelFailedSimpleAnim =
      AddClips(card, {Clip("Appear", 0.35f).Scale("", {{0, 0.3f}, {0.22f, 1.07f}, {0.35f, 1}})});
}

void BuildAdvancedFailPanel(Object& menu, UIViews& views) {
  Object& card = AddCard(menu, "Advanced", {.size = {820, 1120}});
  AddTitle(card, "Title", "SO CLOSE!", {{0, 430}, {700, 130}}, Darker(kPink, 0.35f));
  // Builds a ring around the face. The fill runs counterclockwise, so a changing fillAmount opens
  // or closes the ring from one end.
  const auto addDial = [&](const char* name, float size, float thickness, Color color) -> Picture& {
    Picture& dial = AddPicture(card, name, Ring(thickness), {{0, 105}, Vec2(size)}, color);
    dial.fill = Picture::Fill::CounterClockwise;
    return dial;
  };
  addDial("Track", 420, 0.2f, kTextColor.WithAlpha(0.12f));
  // At 440 against 420 units, the outline shows 10 beyond the yellow ring, which is added after it
  // and draws on top. The faint track below stays full, as no handle to it is kept.
  views.levelFailedCountdownOutline = addDial("CountdownOutline", 440, 0.28f, Darker(kOrange, 0.2f));
  views.levelFailedCountdown = addDial("Countdown", 420, 0.2f, kYellow);
  AddPicture(card, "Face", Emoji("🥺"), {{0, 105}, {220, 220}});
  views.levelFailedRestartButtonRewarded =
      AddButton(card, "Retry", "Try Again", {{0, -255}, {620, 180}}, kGreen, "video");

  Label& giveUp = AddText(card, "Continue", "<u>No, thanks</u>", {{0, -440}, {500, 130}}, 56);
  // A text used as a button has to take touches itself, as there is no picture behind it to do so.
  giveUp.raycastTarget = true;
  views.levelFailedContinueButton = giveUp.object().Add<Button>();

  auto& animator = card.Add<Animator>();
  animator.realTime = true;
  // The link to give up stays invisible until the card has settled at 0.35 seconds, and is fully
  // there at 0.6, so the retry button is seen first.
  views.levelFailedAdvancedAnim =
      animator.AddState(Clip("LevelFailedPanelAppearAdvancedVariant", 0.7f)
                            .Scale("", {{0, 0.3f}, {0.22f, 1.07f}, {0.35f, 1}})
                            .Float("Continue", {"alpha", SetGraphicAlpha}, {{0.35f, 0}, {0.6f, 1}}));
}

}  // namespace

void BuildResultScreens(Object& hub, UIViews& views) {
  Object& canvas = AddCanvas("ResultCanvas", kMenuOrder, &hub);
  BuildCompletedScreen(canvas, views);
  BuildNextUnlockPanel(canvas, views);
  // Both forms are centred on this one shade and fade with it as a single element. They overlap,
  // so showing one alone means deactivating the other's card.
  Object& failed = AddShade(canvas).object();
  failed.name = "LevelFailedMenu";
  BuildSimpleFailPanel(failed, views);
  BuildAdvancedFailPanel(failed, views);
  MakeFading(failed, views, UIElementType::LevelFailedMenu);
}

}  // namespace Hometide::Hub
