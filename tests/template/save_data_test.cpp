/*
 * Loads save files written by another serialiser, compares them with the expected records, then
 * stores and loads them again. The helper template does this for the shop's and the gallery's
 * records, and afterwards feeds truncated copies to the loader. The last test covers well-formed
 * files with the wrong content.
 */
#include "template/save/save_data.h"

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

/// The fixtures were written by a general serialiser of the format.
class SaveDataTest : public EngineTest {
protected:
  template <class SaveData>
  void ExpectLoadsAndSurvivesDamage(const SaveData& expected) {
    const std::string bytes = ReadFile(std::filesystem::path(FIXTURES) / SaveData::kFileName).value();
    ASSERT_TRUE(WriteFile(SavePath<SaveData>(), bytes));
    SaveData data = LoadSaveData<SaveData>();
    EXPECT_EQ(data, expected);
    StoreSaveData(data);
    EXPECT_EQ(LoadSaveData<SaveData>(), expected);
    // Up to the first value, which is all that describes the record, our bytes are the other serialiser's.
    const size_t description = bytes.find("]]", bytes.find("]]") + 1);
    EXPECT_EQ(ReadFile(SavePath<SaveData>())->substr(0, description), bytes.substr(0, description));

    testing::internal::CaptureStderr();
    const int before = LoggedCount("is damaged");
    // Cuts the file at each length from 0, the empty file, to one byte short of whole. A cut file
    // must give a default record, not a half-filled one, and log one error, so the count below
    // equals the number of bytes.
    for (size_t length = 0; length < bytes.size(); ++length) {
      ASSERT_TRUE(WriteFile(SavePath<SaveData>(), bytes.substr(0, length)));
      EXPECT_EQ(LoadSaveData<SaveData>(), SaveData{}) << length;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(LoggedCount("is damaged") - before, bytes.size());
    ExpectError("is damaged");
  }
};

TEST_F(SaveDataTest, TheShopsFile) {
  ExpectLoadsAndSurvivesDamage(
      ShopSaveData{1250, {"hat_none", "hat_crown", "café_apron"}, {"hat_crown"}, std::nullopt, 3});
}

TEST_F(SaveDataTest, TheGallerysFile) {
  ExpectLoadsAndSurvivesDamage(GallerySaveData{{"level_1", "level_2"}, {120, 75}, 2, "level_3", 1, 0, 5});
}

TEST_F(SaveDataTest, AnotherRecordOrUnequalListsAreDamage) {
  ShopSaveData shop{.coins = 5};
  GallerySaveData unequal{.passedLevels = {"level_1"}, .stage = 2};
  // The first file is a shop's record under the gallery's name. The second has one passed level
  // but no entry in the list that goes with it.
  for (const std::string& bytes : {Nrbf::Write(shop.AsRecord()), Nrbf::Write(unequal.AsRecord())}) {
    ASSERT_TRUE(WriteFile(SavePath<GallerySaveData>(), bytes));
    EXPECT_EQ(LoadSaveData<GallerySaveData>(), GallerySaveData{});
    ExpectError("levels.dat is damaged");
  }
}

}  // namespace
}  // namespace Hometide
