#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"
#include "template/save/save_data.h"

namespace Hometide {

/// The data asset "GalleryConfiguration".
struct GalleryConfiguration {
  struct LevelHolder {
    std::string ID;  ///< The key in the save file.
    Sprite Icon;
    int Index = 0;  ///< Taken from its place in the list.
  };

  std::vector<LevelHolder> Levels;
  int CheckpointsPerLevel = 0;  ///< How many levels make a stage.
  bool HasBonusLevels = false;  ///< The last level of each stage is one.

  /// A level beyond the last icon has none.
  static GalleryConfiguration CreateFrom(const std::vector<std::string>& levelIDs,
                                         const std::vector<Sprite>& levelIcons);
};

/// A template game's levels: their best scores, the active one, and random replay once all are passed.
/// `GalleryMenu` is its face.
class GalleryModule : public Component {
public:
  using LevelHolder = GalleryConfiguration::LevelHolder;

  struct Progress {
    int stage = 0;
    int checkpoint = 0;
  };

  /// The menu's play button. It returns whether the game took the level.
  std::function<bool(const LevelHolder&)> OnGalleryPlayButtonClicked;

  /// It must outlive the module. Null, one without levels, or the one that is set, is ignored.
  void SetConfiguration(GalleryConfiguration* configuration);
  /// Empty without a configuration.
  std::span<const LevelHolder> Levels() const;
  const LevelHolder* FindLevel(const std::string& id) const;

  /// Throws without a configuration.
  const LevelHolder& ActiveLevel() const;

  int ActiveLevelIndex() const { return _configuration ? ActiveLevel().Index : 0; }

  /// An unknown id keeps the place in the list.
  void SetActiveLevel(const std::string& levelID);
  void IncrementActiveLevel();

  /// Keeps the better score.
  void SubmitScore(const std::string& levelID, int score);
  /// -1 for a level that was never passed.
  int GetHighscore(const std::string& levelID) const;
  /// Passes every level in the file alone: the counts stay as they were until the file is loaded again.
  void UnlockAllLevels();

  int CheckpointsPerStage() const {
    return _configuration ? std::max(_configuration->CheckpointsPerLevel, 1) : 1;
  }

  Progress GetCurrentProgress() const { return {_saveData.stage, _saveData.checkpoint}; }

  Progress GetNextProgress() const;

  /// Counted from 0.
  int LevelNumberOf(Progress progress) const {
    return progress.checkpoint + CheckpointsPerStage() * progress.stage;
  }

  bool PlayingBonusLevel() const { return IsBonus(_saveData.checkpoint); }

  int CompletedLevelCount() const { return _completedLevelCount; }

  /// Set once every level has been passed, and kept.
  bool PlayingRandomLevels() const { return _playingRandomLevels; }

  int TotalPlayedLevelCount() const { return _saveData.totalPlayedLevelCount; }

  void SaveSettings() { StoreSaveData(_saveData); }

  void ResetSettings();

protected:
  void OnCreate() override { _saveData = LoadSaveData<GallerySaveData>(); }

private:
  bool IsBonus(int checkpoint) const;

  void CountCompletedLevels();
  int DrawReplayLevel() const;
  void StoreActiveLevel(int index);

  GalleryConfiguration* _configuration = nullptr;
  GallerySaveData _saveData;
  int _completedLevelCount = 0;
  bool _playingRandomLevels = false;
};

}  // namespace Hometide
