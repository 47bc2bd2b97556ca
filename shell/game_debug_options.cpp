/*
 * Builds the game's page of the debug panel around one object that lives for the run and holds the
 * chosen mini-game, the level and a count of hide requests. Hiding switches off the canvases that
 * exist at that moment, so while the count is above zero it is repeated after each scene change.
 */
#include "shell/game_debug_options.h"

#include "engine/canvas/canvas.h"
#include "engine/core/per_run.h"
#include "engine/debug/debug_options.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "kit/wexa.h"
#include "shell/game_master.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {
namespace {

/// These cannot be played without their canvases.
constexpr std::string_view kScenesThatKeepTheirUi[] = {
    "HomeworkGame", "HomeworkMathGame", "AndroidHairPainting", "HairPainting", "BeadSortingScene"};

/// The top bar, the gameplay canvas and whatever the level brought.
bool IsGameUi(const Canvas& canvas) {
  Object& object = canvas.object();
  return object.name == "TopUIElementsCanvas" || object.name == "GameplayCanvas" || !object.Root().IsKept();
}

bool TakesInput(const Canvas& canvas) {
  // The name's letters are lowered but the searched word's are not, so that word must be in lower
  // case. `unsigned char` keeps std::tolower defined for bytes outside ASCII.
  const auto sameLetter = [](unsigned char a, char b) { return std::tolower(a) == b; };
  return !std::ranges::search(canvas.object().name, std::string_view("input"), sameLetter).empty();
}

void HideAllUi() {
  Tessary::UI().Hide(UIElementType::CalloutText, 0);
  Tessary::UI().HideAllTutorials();
  for (const auto& canvas : FindAll<Canvas>(true)) {
    // World canvases belong to the scene's picture, and those that take input must stay on for the
    // level to remain playable.
    if (IsGameUi(*canvas) && canvas->mode != Canvas::Mode::World && !TakesInput(*canvas))
      canvas->SetEnabled(false);
  }
}

}  // namespace

GameDebugOptions& GameDebugOptions::AddToPanel() {
  // The handlers outlive this call, so what they refer to must be the run's object and not a local
  // one.
  GameDebugOptions& self = PerRun<GameDebugOptions>();
  Scenes::OnChanged() += [&self] { RunRoutine(nullptr, self.HideAgainInNewScene()); };

  std::vector<std::string> games;
  // The panel deals in positions, which are cast straight to GameType, so the names must follow
  // the enum's values from zero.
  for (const GameType type : AllGameTypes()) games.emplace_back(NameOf(type));
  bool& strandHair = GameMaster::Flags().TressoraPluginSupported;
  DebugOptions::Category("Game")
      .AddChoice(
          "Mini-game", games, [&] { return static_cast<int>(self.TargetMinigame); },
          [&](int index) { self.TargetMinigame = static_cast<GameType>(index); })
      .AddNumber(
          "Level", [&] { return self.TargetMinigameLevelIndex; },
          [&](int level) { self.TargetMinigameLevelIndex = level; })
      .AddButton("Load mini-game", [&] { self.LoadTargetMinigame(); })
      .AddToggle(
          "Strand hair", [&] { return strandHair; }, [&](bool on) { strandHair = on; })
      .AddButton("Hide UI", [&] { self.HideUI(); })
      .AddButton("Show UI", [&] { self.ShowUI(); })
      .AddButton("Disable ads", Wexa::SetVIPUser);
  return self;
}

void GameDebugOptions::LoadTargetMinigame() const {
  const ILevelManager& game = LevelRegistry().at(TargetMinigame);
  // Negative input becomes 0 and large input wraps: 7 in a game of 5 levels gives 2. It is set
  // before the fade so that it is waiting when the level asks.
  GameMaster::SetForceLevelIndex(std::max(TargetMinigameLevelIndex, 0) % game.LevelCount());
  Tessary::UI().FadeToScene(game.GetScene(0), 0.25f);
}

void GameDebugOptions::HideUI() {
  ++_hideRequests;
  Tessary::UI().CelebrationParticlesCamera()->SetEnabled(false);
  HideAllUi();
}

void GameDebugOptions::ShowUI() {
  // Stops at zero, so extra presses of "Show UI" do not cancel a later "Hide UI".
  _hideRequests = std::max(_hideRequests - 1, 0);
  Tessary::UI().CelebrationParticlesCamera()->SetEnabled(true);
  for (const auto& canvas : FindAll<Canvas>(true)) {
    if (IsGameUi(*canvas)) canvas->SetEnabled(true);
  }
}

Routine GameDebugOptions::HideAgainInNewScene() const {
  if (_hideRequests == 0 || std::ranges::count(kScenesThatKeepTheirUi, Scenes::ActiveName()) > 0) co_return;
  // The delay lets canvases created during the scene's first frames be found as well.
  co_await WaitFrames(5);
  HideAllUi();
}

}  // namespace Hometide
