/*
 * Assembles the hub: it puts the Tessary component on the given object, hangs the audio and UI
 * modules below it, and then hands the UI module's single UIViews to a series of builders that
 * fill it with handles to what they create. The UI module has to be there first, because the views
 * belong to it. The helpers in the middle are shared with the other hub builders and either add a
 * clip player or enter an object in the views under its UIElementType.
 */
#include "template/hub/hub_template.h"

#include "art/effects.h"
#include "art/sounds.h"
#include "template/audio/audio_module.h"
#include "template/hub/hub_parts.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::Hub {

using namespace Art;
using namespace Art::Ui;

namespace {

// The root starts inactive, so neither the camera nor the cannons do anything until it is switched
// on. The cannons stand at x = -2.3 and 2.3 and lean inwards: for side -1 the direction's x is
// +0.42, for side 1 it is -0.42.
void BuildCelebration(Object& hub, UIViews& views) {
  // Far from any scene, so that only its own camera sees it.
  Object& root = hub.AddChild("CelebrationParticles", {0, -2000, 0}).SetLayer("Celebration").SetActive(false);
  auto& camera = root.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 4;
  camera.depth = 100;
  // Clearing depth alone keeps the picture already drawn, so the paper flies over the game and not
  // over a blank background.
  camera.clear = Camera::Clear::Depth;
  camera.cullingMask = MaskOf({"Celebration"});
  camera.shadows = false;

  views.celebrationParticles = root.Add<ParticlesHolder>();
  for (const float side : {-1.0f, 1.0f}) {
    // Each cannon fires 55 pieces at once and 35 more after 0.2 seconds, 180 in all for the pair.
    const ParticleEffect cannon{.bursts = {{0, 55}, {0.2f, 35}},
                                .shape = ParticleEffect::Shape::Cone,
                                .direction = Normalized(Vec3(-side * 0.42f, 1, 0)),
                                .coneAngle = 17,
                                .lifetime = {1.8f, 2.6f},
                                .speed = {7, 19},
                                .size = {0.12f, 0.2f},
                                .spin = {200, 700},
                                .colors = {kPink, kYellow, kBlue, kGreen, kViolet, kOrange},
                                .gravityModifier = 0.6f,
                                .drag = 2.2f,
                                .sizeOverLife = {1, 1, 1, 1, 1, 0},
                                .realTime = true,
                                .mesh = Mesh::Create(MeshData::Quad({1, 0.62f}))};
    const MaterialRef paper = Material::Unlit(kWhite, nullptr, BlendMode::Opaque);
    // The pieces spin, so both faces must be drawn, or a piece would vanish whenever its back is
    // turned.
    paper->cull = CullMode::Off;
    auto& particles = root.AddChild("Cannon", {side * 2.3f, -3, 10}).Add<ParticleSystem>(cannon, paper);
    views.celebrationParticles->particles.emplace_back(particles);
  }
}

}  // namespace

ClipPlayer& AddClips(Object& object, std::vector<Clip> clips) {
  auto& player = object.Add<ClipPlayer>();
  player.realTime = true;
  for (Clip& clip : clips) player.AddClip(std::move(clip));
  return player;
}

void AddIdleLoop(Object& object, Clip clip) { AddClips(object, {clip.Loop()}).playOnEnable = true; }

void MakeFading(Object& object, UIViews& views, UIElementType type) {
  views.uiElements[type] = UIElement(object.Add<CanvasGroup>());
}

// Showing overshoots to 1.1 at 0.2 seconds and settles at 1. The clip names here and those given
// to UIElement below must stay the same.
void MakePopping(Object& object, UIViews& views, UIElementType type) {
  ClipPlayer& player = AddClips(object, {Clip("Show", 0.3f).Scale("", {{0, 0}, {0.2f, 1.1f}, {0.3f, 1}}),
                                         Clip("Hide", 0.2f).Scale("", {{0, 1}, {0.06f, 1.06f}, {0.2f, 0}})});
  views.uiElements[type] = UIElement(player, "Show", "Hide");
}

// The number must stay a direct child of the pill: BuildCounters reaches the pill through the
// label's parent to fade the whole counter.
Label& AddCoinCounter(Object& parent) {
  Object& pill =
      AddPicture(parent, "Coins", RoundedRect(), {{-170, -260}, {250, 84}, Anchor::kTopRight}).object();
  AddPicture(pill, "Coin", Icon("coin"), {{10, 0}, {112, 112}, Anchor::kLeft});
  return AddText(pill, "Count", "0", {{28, 0}, {160, 76}}, 58);
}

void BuildHub(Object& hub) {
  hub.name = "Tessary";
  auto& tessary = hub.Add<Tessary>();
  tessary.audioModule = hub.AddChild("Audio").Add<AudioModule>();
  tessary.audioModule->neutralButtonClick = NeutralClickSound;
  tessary.audioModule->positiveButtonClick = PositiveClickSound;
  tessary.audioModule->negativeButtonClick = NegativeClickSound;
  tessary.uiModule = hub.AddChild("UI").Add<UIModule>();

  UIViews& views = tessary.uiModule->Views();
  BuildTopBar(hub, views);
  BuildHud(hub, views);
  BuildResultScreens(hub, views);
  BuildMenus(hub, views);
  BuildCelebration(hub, views);
  views.bonusLevelTextParticles = AddEffect(hub, Effect::Confetti);
  views.bonusLevelTextParticles->object().SetActive(false);

  views.gdprBackground = AddCanvas("GDPRBackground", kConsentShadeOrder, &hub).SetActive(false);
  AddShade(*views.gdprBackground);
  // The shade itself is fully opaque, so the group's alpha alone decides how much of the screen is
  // hidden.
  views.fadeOverlay = UIElement(
      AddShade(AddCanvas("FadeCanvas", kFadeOrder, &hub), kShade.WithAlpha(1)).object().Add<CanvasGroup>());
}

}  // namespace Hometide::Hub
