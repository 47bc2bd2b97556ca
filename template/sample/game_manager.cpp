/*
 * Runs one round of the sample, from the main menu to the result screen, and reports it to the
 * template's modules. `OnFirstFrame` spawns the characters and binds the menu callbacks; the start
 * button begins play, and a reported death may then end it as won or lost. For another round the
 * gameplay scene is loaded again, while the active level stays with the gallery.
 */
#include "template/sample/game_manager.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "template/coins/tap_to_collect_coins_logic.h"
#include "template/gallery/gallery_module.h"
#include "template/helpers/extension_functions.h"
#include "template/services/ads_module.h"
#include "template/services/analytics_module.h"
#include "template/shop/shop_module.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::Demo {

using enum UIElementType;

namespace {

AnalyticsModule::Progression CurrentProgression() {
  return {Tessary::Gallery().LevelNumberOf(Tessary::Gallery().GetCurrentProgress())};
}

// The scene takes its level from the gallery, so a caller that wants another one sets it there
// first.
bool LoadLevel() {
  Tessary::UI().FadeToScene("GameplayScene");
  return true;
}

}  // namespace

void GameManager::OnFirstFrame() {
  const GalleryModule& gallery = Tessary::Gallery();
  levelIDText->text = gallery.ActiveLevel().ID;
  SpawnCharacters();
  Tessary::Analytics().LevelStartedEvent(CurrentProgression());
  BindMenus();

  UIModule& ui = Tessary::UI();
  ui.SetProgress(gallery.GetCurrentProgress().stage + 1, gallery.GetCurrentProgress().checkpoint, true);
  ui.SetTotalCoins(Tessary::Shop().Coins(), false);
  ui.HideAllUIElements(0);
  ui.Show(MainMenu);
  TriggerLevelInitialized();
}

// The opponents number one more than the level's index, as far as the points last: index 0 gives
// one, and with eight points index 6 and up give seven, since the player has taken the first.
void GameManager::SpawnCharacters() {
  _player = Spawn(playerTemplate).Require<Player>();
  for (int i = 0; i <= Tessary::Gallery().ActiveLevelIndex() && !spawnPoints.empty(); ++i)
    _ais.emplace_back(Spawn(aiTemplate).Require<AI>());

  const ShopModule& shop = Tessary::Shop();
  if (const auto* accessory = shop.GetActiveCustomization("accessory"))
    accessory->Instantiate(_player->object());
  if (const auto* skin = shop.GetActiveCustomization("skin"))
    _player->object().Require<Renderer>().SetMaterial(skin->GetMaterial());
}

// Takes the point out of the list, so no two characters share one. There must be a point for the
// player at least, as `at` throws on an empty list.
Object& GameManager::Spawn(const ObjectTemplate& character) {
  const int index = Random::Range(0, static_cast<int>(spawnPoints.size()));
  const Vec3 position = spawnPoints.at(index);
  RemoveAtFast(spawnPoints, index);
  return Instantiate(character, position, Euler(0, Random::Range(0.0f, 360.0f), 0));
}

void GameManager::BindMenus() {
  UIModule& ui = Tessary::UI();
  ui.StartLevelButtonClicked = [this] {
    StartLevel();
    return true;
  };
  ui.RestartLevelButtonClicked = LoadLevel;
  // Both the button and the result screen's own timer call it.
  ui.NextLevelButtonClicked = [called = false]() mutable {
    // The first call sets the flag and goes on; a later one stops here, so the level can't advance
    // twice.
    if (std::exchange(called, true)) return true;
    Tessary::Gallery().IncrementActiveLevel();
    return LoadLevel();
  };
  Tessary::Gallery().OnGalleryPlayButtonClicked = [](const GalleryModule::LevelHolder& level) {
    Tessary::Gallery().SetActiveLevel(level.ID);
    return LoadLevel();
  };
}

// The start callback holds `this`, so it must not stay with the UI once the manager is gone.
void GameManager::OnDisable() {
  UIModule& ui = Tessary::UI();
  ui.StartLevelButtonClicked = ui.RestartLevelButtonClicked = ui.NextLevelButtonClicked = nullptr;
  Tessary::Gallery().OnGalleryPlayButtonClicked = nullptr;
}

void GameManager::OnFrame() {
  if (!Input::KeyPressed(Key::Escape)) return;
  Tessary::UI().IsVisible(Dialog) ? Tessary::UI().Hide(Dialog) : App().Quit();
}

void GameManager::OnLevelClosed() { Tessary::Ads().ShowInterstitialAd(); }

void GameManager::StartLevel() {
  _state = State::Playing;
  UIModule& ui = Tessary::UI();
  const GalleryModule& gallery = Tessary::Gallery();
  ui.HideAllMenus();
  ui.Show(Progressbar);
  if (gallery.PlayingBonusLevel()) {
    _player->strength = 100;
    for (const auto& ai : _ais) ai->strength = 0.25f;
    ui.Show(BonusLevelText, -0.25f, 0, 3.1f);
  }
  // A won round submits at least 1, so a highscore below 0 is taken as a level not yet won.
  if (gallery.ActiveLevelIndex() == 0 && gallery.GetHighscore(gallery.ActiveLevel().ID) < 0)
    ui.Show(SwipeTutorial, -0.25f, 0, 5);
  TriggerLevelStarted();
}

// An AI must be disabled before its death is reported, or it still counts here as standing. Once
// the round is over, further deaths change nothing.
void GameManager::OnCharacterDied(const Character& character) {
  if (_state == State::GameOver) return;
  if (_player.Get() == &character) return LevelFailed();
  if (std::ranges::none_of(_ais, [](const auto& ai) { return ai->IsEnabled(); })) {
    // A win after 37.8 seconds scores 100 - 37 = 63; from 99 seconds on the score is 1.
    LevelCompleted(std::max(100 - static_cast<int>(Time::SinceSceneLoad()), 1));
  }
}

// The active level doesn't advance until the next button is used, so analytics gets the level just
// won, while the bar is given the next progress.
void GameManager::LevelCompleted(int score) {
  _state = State::GameOver;
  GalleryModule& gallery = Tessary::Gallery();
  Tessary::Analytics().LevelCompletedEvent(CurrentProgression());
  Tessary::Shop().IncrementCoins(score, true);
  gallery.SubmitScore(gallery.ActiveLevel().ID, score);

  UIModule& ui = Tessary::UI();
  ui.HideAllUIElements();
  ui.Show(Progressbar, 0);
  ui.SetProgress(gallery.GetNextProgress().stage + 1, gallery.GetNextProgress().checkpoint);
  ui.PlayCelebrationParticles();
  Haptics::Play(Haptic::Success);
  TriggerLevelFinished(true);
  StartRoutine(RewardRoutine(score));
}

// `score` is taken by value, since the routine runs on after its caller has returned.
Routine GameManager::RewardRoutine(int score) {
  co_await Wait(2);
  Object& player = _player->object();
  player.Require<RigidBody>().isKinematic = true;
  co_await TweenValue(Camera::Main(), &Camera::Main()->orthographicSize, 7.5f, 1);

  const auto bounce = [&player] {
    // Ends a running punch first, or the scale read next could come from the middle of it.
    CompleteTweens(player);
    TweenPunchScale(player, player.LocalScale() * 0.2f, 0.5f);
  };
  TapToCollectCoinsLogic coins{player, score, Tessary::Gallery().PlayingBonusLevel() ? 12 : 7,
                               2.5f,   4,     bounce};
  co_await coins.Run();

  UIModule& ui = Tessary::UI();
  ui.Hide(TotalCoinsText);
  ui.Hide(Progressbar);
  ui.Show(LevelCompletedMenu);
  ui.PlayNextUnlockAnimation();
}

void GameManager::LevelFailed() {
  _state = State::GameOver;
  for (const auto& ai : _ais) ai->SetEnabled(false);
  Tessary::Analytics().LevelFailedEvent(CurrentProgression());
  Tessary::UI().HideAllUIElements();
  Tessary::UI().Show(LevelFailedMenu);
  Haptics::Play(Haptic::Failure);
  TriggerLevelFinished(false);
}

}  // namespace Hometide::Demo
