/*
 * Lets tools list, find and open single games by name. `PlayableGames` derives its list from the
 * level registry plus three variants written out by hand, and drops whatever has no scene in
 * `GameScenes`. `FindPlayableGame` searches that list, and `PlayableGame::Open` narrows the shared
 * `GameMaster` state to one game before it loads a level. `ActiveGameName` goes the other way,
 * from that state back to a name.
 */
#include "app/playable_games.h"

#include "app/scenes.h"
#include "engine/core/settings.h"
#include "shell/game_master.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {
namespace {

// A pattern without "{}" comes back unchanged, because fmt ignores surplus arguments.
std::string SceneName(const std::string& pattern, int level) {
  return fmt::format(fmt::runtime(pattern), level);
}

std::string GameName(GameType type, bool fallback) {
  return fmt::format("{}{}", NameOf(type), fallback ? "Fallback" : "");
}

}  // namespace

void PlayableGame::Open(int level) const {
  GameMaster::GameTypes() = {type};
  if (fallback) GameMaster::Flags().TressoraPluginSupported = false;
  // The level is stored under the game type's registry name, so a variant that borrows a type
  // shares its setting.
  Settings::SetInt(LevelRegistry().at(type).name, level);
  if (scene.empty()) return GameMaster::LevelRestarted();
  if (!callout.empty()) Scenes::OnChanged() += [text = callout] { Tessary::UI().SetPostItLabel(text); };
  Tessary::UI().FadeToScene(SceneName(scene, level), 0.25f);
}

std::vector<PlayableGame> PlayableGames() {
  const std::vector<SceneEntry> scenes = GameScenes();
  std::vector<PlayableGame> games;
  const auto add = [&](PlayableGame game, const std::string& scene) {
    // Level 0 stands for all levels here. An empty pattern matches no entry, which drops the
    // fallback form of a type that has none.
    if (std::ranges::count(scenes, SceneName(scene, 0), &SceneEntry::name) > 0)
      games.push_back(std::move(game));
  };
  for (const auto& [type, entry] : LevelRegistry()) {
    // The game's own `scene` stays empty, so `Open` goes through `LevelRestarted`.
    add({GameName(type, false), entry.LevelCount(), type}, entry.scene);
    add({.name = GameName(type, true), .levelCount = entry.LevelCount(), .type = type, .fallback = true},
        entry.fallbackScene);
  }
  // No game type leads to these, so each borrows that of its nearest relative.
  const ILevelManager& cooking = CookingLevelManager();
  for (const PlayableGame& game :
       {PlayableGame{"Cooking", cooking.LevelCount(), GameType::Lunchbox, cooking.scene, false,
                     cooking.defaultCallout},
        PlayableGame{"GarbageDrag", 2, GameType::GarbageSeparate, "GarbageSeparateGame"},
        PlayableGame{"BasketballFirst", 5, GameType::Basketball, "BasketballScene"}}) {
    add(game, game.scene);
  }
  return games;
}

PlayableGame FindPlayableGame(const std::string& name, int level) {
  for (const PlayableGame& game : PlayableGames()) {
    // Levels count from 0: "GarbageDrag" has 2, so it accepts 0 and 1.
    if (game.name == name && level >= 0 && level < game.levelCount) return game;
  }
  throw std::invalid_argument(fmt::format("The build has no level {} of a game called {}.", level, name));
}

std::string ActiveGameName() {
  const GameType type = GameMaster::GetActiveGame();
  return GameName(
      type, !GameMaster::Flags().TressoraPluginSupported && !LevelRegistry().at(type).fallbackScene.empty());
}

}  // namespace Hometide
