/*
 * Keeps the shop's and the gallery's state on disk, one file each in the configured data folder. A
 * record type names its file, lists its fields in `AsRecord` and checks its own values in
 * `IsSound`; the function templates need just these from a type. Loading gives the field list to
 * `Nrbf::Read` as the places to fill, and storing gives the same list to `Nrbf::Write`, so one
 * description serves both directions.
 */
#pragma once

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "template/save/nrbf.h"

namespace Hometide {

/// What the shop keeps.
struct ShopSaveData {
  static constexpr char kFileName[] = "configuration.dat";

  int64_t coins = 0;
  std::vector<std::string> unlockedItems;
  std::vector<std::string> equippedItems;
  std::optional<std::string> nextFreeUnlock;
  int32_t nextFreeUnlockProgress = 0;

  // The record points at this object's own fields, so it must be used up before the object goes
  // away. Reading writes through these pointers, which is why the method is not const.
  Nrbf::Record AsRecord() {
    return {"TessaryNamespace.ShopModule+SaveData",
            {{"coins", &coins},
             {"unlockedItems", &unlockedItems},
             {"equippedItems", &equippedItems},
             {"nextFreeUnlock", &nextFreeUnlock},
             {"nextFreeUnlockProgress", &nextFreeUnlockProgress}}};
  }

  bool IsSound() const { return coins >= 0 && nextFreeUnlockProgress >= 0; }

  bool operator==(const ShopSaveData&) const = default;
};

/// What the gallery keeps.
struct GallerySaveData {
  static constexpr char kFileName[] = "levels.dat";

  std::vector<std::string> passedLevels;
  std::vector<int32_t> highscores;  ///< One for each of `passedLevels`.
  int32_t activeLevelIndex = 0;
  std::optional<std::string> activeLevelID;
  int32_t stage = 0;
  int32_t checkpoint = 0;
  int32_t totalPlayedLevelCount = 0;

  Nrbf::Record AsRecord() {
    return {"TessaryNamespace.GalleryModule+SaveData",
            {{"passedLevels", &passedLevels},
             {"highscores", &highscores},
             {"activeLevelIndex", &activeLevelIndex},
             {"activeLevelID", &activeLevelID},
             {"stage", &stage},
             {"checkpoint", &checkpoint},
             {"totalPlayedLevelCount", &totalPlayedLevelCount}}};
  }

  // Scores are matched to levels by index, so three passed levels with two scores are refused.
  bool IsSound() const { return passedLevels.size() == highscores.size() && stage >= 0 && checkpoint >= 0; }

  bool operator==(const GallerySaveData&) const = default;
};

template <class SaveData>
std::filesystem::path SavePath() {
  return App().Config().dataFolder / SaveData::kFileName;
}

/// A missing file gives a fresh record; so does a damaged one, with a logged error.
template <class SaveData>
SaveData LoadSaveData() {
  const std::optional<std::string> bytes = ReadFile(SavePath<SaveData>());
  if (!bytes) return {};
  try {
    // Filled locally, so that a read which throws halfway leaves no half-filled record behind: the
    // caller gets plain defaults.
    SaveData data;
    Nrbf::Read(*bytes, data.AsRecord());
    // Thrown inside the `try`, so contradicting values end like unreadable bytes, with a log entry
    // and defaults.
    if (!data.IsSound()) throw std::runtime_error("its values contradict each other");
    return data;
  } catch (const std::runtime_error& error) {
    LogError("{} is damaged: {}.", SaveData::kFileName, error.what());
    return {};
  }
}

template <class SaveData>
void StoreSaveData(SaveData& data) {
  if (!WriteFile(SavePath<SaveData>(), Nrbf::Write(data.AsRecord())))
    LogError("Cannot write {}.", SaveData::kFileName);
}

template <class SaveData>
void DeleteSaveData() {
  // With an error code, `remove` reports a file system failure here and does not throw. A file
  // that is already gone is no error to it.
  std::error_code ignored;
  std::filesystem::remove(SavePath<SaveData>(), ignored);
}

}  // namespace Hometide
