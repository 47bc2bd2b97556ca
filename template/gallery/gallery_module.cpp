/*
 * Keeps the player's place and scores in one save record and works out from it which level comes
 * next. SetConfiguration brings the list of levels, and until then the active level can't be set
 * or advanced. Levels run in order and wrap round until all are passed; after that,
 * IncrementActiveLevel draws them at random while stage and checkpoint count on. Changes to the
 * record go through to the save file at once.
 */
#include "template/gallery/gallery_module.h"

#include "template/helpers/extension_functions.h"

namespace Hometide {

GalleryConfiguration GalleryConfiguration::CreateFrom(const std::vector<std::string>& levelIDs,
                                                      const std::vector<Sprite>& levelIcons) {
  GalleryConfiguration configuration;
  for (int index = 0; index < std::ssize(levelIDs); ++index) {
    configuration.Levels.push_back(
        {levelIDs[index], index < std::ssize(levelIcons) ? levelIcons[index] : Sprite(), index});
  }
  return configuration;
}

void GalleryModule::SetConfiguration(GalleryConfiguration* configuration) {
  if (!configuration || configuration->Levels.empty() || configuration == _configuration) return;
  _configuration = configuration;
  for (int index = 0; LevelHolder & level : configuration->Levels) level.Index = index++;
  // Looks up the saved id before the saved index, so a level that has moved within the list is
  // still found. This also stores the index that goes with the new list.
  SetActiveLevel(_saveData.activeLevelID.value_or(""));
  CountCompletedLevels();
  _playingRandomLevels = _completedLevelCount >= std::ssize(Levels());
}

// Goes through the configured levels, so passed ids that are not in the list don't count.
void GalleryModule::CountCompletedLevels() {
  _completedLevelCount = static_cast<int>(std::ranges::count_if(Levels(), [this](const LevelHolder& level) {
    return std::ranges::count(_saveData.passedLevels, level.ID) > 0;
  }));
}

std::span<const GalleryModule::LevelHolder> GalleryModule::Levels() const {
  return _configuration ? _configuration->Levels : std::span<const LevelHolder>();
}

const GalleryModule::LevelHolder* GalleryModule::FindLevel(const std::string& id) const {
  const auto levels = Levels();
  const auto found = std::ranges::find(levels, id, &LevelHolder::ID);
  return found == levels.end() ? nullptr : &*found;
}

const GalleryModule::LevelHolder& GalleryModule::ActiveLevel() const {
  if (!_configuration) throw std::logic_error("The gallery has no levels.");
  // The saved index may come from a longer list: 12 with 10 levels gives 9. The list must not be
  // empty, which SetConfiguration checks.
  return Levels()[std::clamp<int>(_saveData.activeLevelIndex, 0, static_cast<int>(Levels().size()) - 1)];
}

void GalleryModule::SetActiveLevel(const std::string& levelID) {
  if (!_configuration) return;
  const LevelHolder* named = FindLevel(levelID);
  const int index = named ? named->Index : ActiveLevel().Index;
  const int checkpoint = index % CheckpointsPerStage();
  // In ordered play the checkpoint follows from the index: 7 in stages of 5 is checkpoint 2. In
  // random replay it counts by itself, and only choosing a bonus level moves it.
  if (IsBonus(checkpoint) || !_playingRandomLevels) _saveData.checkpoint = checkpoint;
  StoreActiveLevel(index);
}

void GalleryModule::IncrementActiveLevel() {
  if (!_configuration) return;
  const Progress next = GetNextProgress();
  // The new checkpoint must be in place before the draw below, as DrawReplayLevel reads it to
  // choose between bonus and ordinary levels.
  _saveData.stage = next.stage;
  _saveData.checkpoint = next.checkpoint;
  ++_saveData.totalPlayedLevelCount;
  StoreActiveLevel(_playingRandomLevels ? DrawReplayLevel()
                                        : (ActiveLevelIndex() + 1) % static_cast<int>(Levels().size()));
}

int GalleryModule::DrawReplayLevel() const {
  // With bonus levels only whole stages are drawn from, and a bonus checkpoint gets a bonus level.
  const int count = static_cast<int>(Levels().size());
  // 12 levels in stages of 5 leave 10, so a bonus checkpoint draws from the indices 4 and 9.
  const int inWholeStages = count - count % CheckpointsPerStage();
  const bool byKind = _configuration->HasBonusLevels && inWholeStages > 0;
  std::vector<int> candidates;
  for (int index = 0; index < (byKind ? inWholeStages : count); ++index) {
    if (!byKind || IsBonus(index % CheckpointsPerStage()) == PlayingBonusLevel()) candidates.push_back(index);
  }
  // Avoids the same level twice in a row, but keeps a lone candidate, since GetRandomElement needs
  // one.
  if (candidates.size() > 1) std::erase(candidates, ActiveLevelIndex());
  return GetRandomElement(candidates);
}

void GalleryModule::StoreActiveLevel(int index) {
  _saveData.activeLevelIndex = index;
  _saveData.activeLevelID = Levels()[index].ID;
  SaveSettings();
}

// The two lists run in parallel: a level's score has the same place as its id, so both must grow
// together. Submitting a score is what passes a level, even with 0.
void GalleryModule::SubmitScore(const std::string& levelID, int score) {
  const size_t place = std::ranges::find(_saveData.passedLevels, levelID) - _saveData.passedLevels.begin();
  if (place == _saveData.passedLevels.size()) {
    _saveData.passedLevels.push_back(levelID);
    _saveData.highscores.push_back(score);
    // Counted as it is passed, configured or not, and never counted down.
    if (++_completedLevelCount >= std::ssize(Levels())) _playingRandomLevels = true;
  } else if (_saveData.highscores[place] >= score) {
    return;
  }
  _saveData.highscores[place] = score;
  SaveSettings();
}

int GalleryModule::GetHighscore(const std::string& levelID) const {
  const size_t place = std::ranges::find(_saveData.passedLevels, levelID) - _saveData.passedLevels.begin();
  // An id that isn't found gets the place one past the end, which leads to -1.
  return place < _saveData.highscores.size() ? _saveData.highscores[place] : -1;
}

// Rebuilds both lists from the configured levels, so entries for other ids are dropped and earlier
// scores become 100.
void GalleryModule::UnlockAllLevels() {
  _saveData.passedLevels.clear();
  for (const LevelHolder& level : Levels()) _saveData.passedLevels.push_back(level.ID);
  _saveData.highscores.assign(Levels().size(), 100);
  SaveSettings();
}

GalleryModule::Progress GalleryModule::GetNextProgress() const {
  const auto [stage, checkpoint] = GetCurrentProgress();
  return checkpoint < CheckpointsPerStage() - 1 ? Progress{stage, checkpoint + 1} : Progress{stage + 1, 0};
}

bool GalleryModule::IsBonus(int checkpoint) const {
  return _configuration && _configuration->HasBonusLevels &&
         checkpoint == _configuration->CheckpointsPerLevel - 1;
}

void GalleryModule::ResetSettings() {
  DeleteSaveData<GallerySaveData>();
  _saveData = {};
  // Loading the record again counts its levels again; random replay, once begun, goes on.
  CountCompletedLevels();
}

}  // namespace Hometide
