/*
 * Follows a promotion from its stored record through the downloaded video to the panel and the
 * store, then checks how the cache expires, refuses malformed records and empties itself. The
 * record lives in the settings and the video on disk, and a promotion is ready once both are
 * there. The tests therefore look at both places directly as well as asking the cache.
 */
#include "kit/cross_promo/wexa_cross_promo.h"
#include "screens/cross_promo/cross_promotion_panel.h"
#include "tests/screens/cross_promo/stored_promotion.h"
#include "tests/screens/screen_test.h"
#include "tests/video_support/clip.h"

namespace Hometide {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Wexa::WexaCrossPromo;

class CrossPromo : public ScreenTest {
protected:
  static WexaCrossPromo& Cache() { return WexaCrossPromo::Instance(); }

  static CrossPromotionPanel& Panel() { return CrossPromotionPanel::Instance(); }

  static bool IsStored() { return Settings::Has(Wexa::Constants::CrossPromotionData); }
};

TEST_F(CrossPromo, ADownloadedVideoPlaysAndLeadsToTheStore) {
  StartKit();
  const auto& device = Device::Install<RecordingDevice>();
  // With nothing stored, Show leaves the panel closed.
  Panel().Show();
  EXPECT_FALSE(Panel().IsShowing());

  StorePromotion();
  // The record alone is not enough; its video has still to arrive.
  EXPECT_FALSE(Cache().IsReady());
  // The clip is made under another name and passed on as bytes, so that the cache itself has to
  // store it where it belongs.
  WriteClip(dataFolder.Path() / "download.mp4", std::vector(3, Image(32, 32, kWhite)));
  Cache().OnVideoDownloadComplete(ReadFile(dataFolder.Path() / "download.mp4").value());
  EXPECT_TRUE(Cache().IsReady());

  Panel().Show();
  RunSeconds(1);
  EXPECT_EQ(TextOf("Play"), "Get it free");
  TapButtons({"Play", "Close"});
  // The address is built from the record's AndroidBundleId.
  EXPECT_THAT(device.opened, ElementsAre("market://details?id=example.balloons"));
  EXPECT_EQ(firebase->events.count("cross_promo_impression"), 1u);
  EXPECT_EQ(firebase->events.count("cross_promo_click"), 1u);
  EXPECT_TRUE(TouchesReachTheGame());

  // Bytes that are no video keep the panel closed, while an empty download clears the record and
  // the file as well.
  Cache().OnVideoDownloadComplete("no video");
  Panel().Show();
  EXPECT_FALSE(Panel().IsShowing());
  Cache().OnVideoDownloadComplete("");
  EXPECT_FALSE(Cache().IsReady() || IsStored() || fs::exists(PromotedVideo()));
}

TEST_F(CrossPromo, AfterSixtyDaysTheRecordAndItsVideoAreDeleted) {
  for (const bool expired : {false, true}) {
    CreateKit();
    WriteFile(PromotedVideo(), "video");
    // The limit itself still counts as fresh: a record of exactly this age is kept, and one
    // millisecond more deletes it.
    StorePromotion(kPromotion, WexaCrossPromo::kCacheLifeMs + (expired ? 1 : 0));
    EXPECT_NE(Cache().IsReady(), expired);
    EXPECT_NE(IsStored(), expired);
    EXPECT_NE(fs::exists(PromotedVideo()), expired);
  }
}

TEST_F(CrossPromo, AMalformedPromotionIsRefusedAndTouchesNoFile) {
  const fs::path victim = dataFolder.Path() / "victim";
  WriteFile(victim, "untouched");
  const std::pair<std::string, const char*> records[] = {
      {"{", "parse error"},
      {"[]", "JSON object"},
      {R"({"GameId": 7})", "must be string"},
      {"{}", "no plain file"},
      {R"({"GameId": "../victim"})", "no plain file"},
      {R"({"GameId": ")" + victim.string() + "\"}", "no plain file"},
      {R"({"GameId": ".", "Url": "clip."})", "no plain file"},
      {R"({"GameId": "a\u0000b"})", "no plain file"},
      {R"({"GameId": "a", "Url": "clip.\\x"})", "no plain file"}};
  for (const auto& [record, error] : records) {
    // An expired record matters as much as a fresh one, since expiry deletes a file by the same
    // name.
    for (const int64_t age : {int64_t{0}, 2 * WexaCrossPromo::kCacheLifeMs}) {
      SCOPED_TRACE(record);
      CreateKit();
      StorePromotion(record, age);
      Panel().Show();
      // Called directly because a closed panel has no button to tap.
      Panel().OnPlayClick();
      EXPECT_FALSE(Panel().IsShowing());
      ExpectError(error);
      ExpectError("No cross promo is current");

      // With no valid name there is nowhere to store the bytes, so they must reach neither the
      // victim nor the cache folder.
      Cache().OnVideoDownloadComplete("overwritten");
      EXPECT_EQ(ReadFile(victim), "untouched");
      EXPECT_TRUE(fs::is_empty(Cache().BasePath()));
    }
  }
}

TEST_F(CrossPromo, AnAnswerWithoutAUsablePromotionEmptiesTheCache) {
  CreateKit();
  StorePromotion();
  // An unusable entry is passed over in favour of the next one. When it is the sole entry, as
  // below, the stored record goes too.
  Cache().OnGetCrossPromotionResponse({{.GameId = "../up"}, {.GameId = "fine"}});
  EXPECT_TRUE(IsStored());
  Cache().OnGetCrossPromotionResponse({{.GameId = "../up"}});
  EXPECT_FALSE(IsStored());
}

}  // namespace
}  // namespace Hometide
