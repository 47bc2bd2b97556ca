/*
 * Keeps one promotion and its video across runs: the video as a file under _basePath, the
 * promotion and its cache time as stored settings. OnCreate restores them through LoadCache and
 * drops them once they are too old; Init then announces a video that was found. The download
 * handlers either complete the cache and announce it, or end in DeleteLocalData. VideoPath needs a
 * current promotion, so whatever touches the file depends on _promoGame being set.
 */
#include "kit/cross_promo/wexa_cross_promo.h"

#include <charconv>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "kit/device/device_utils.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"

namespace Hometide::Wexa {
namespace {

int64_t StoredCacheTime() {
  const std::string text = SettingsStorage::GetString(Constants::CrossPromotionCacheTime);
  int64_t time = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  // from_chars stops at the first character that is no digit, so the end must be the string's
  // terminator: "123x" is refused, and so is an empty text.
  if (error != std::errc() || *end != '\0') throw std::invalid_argument("The cross promo has no cache time");
  return time;
}

}  // namespace

void WexaCrossPromo::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
  _basePath = App().Config().dataFolder / "WexaCrossVideos";
  try {
    std::filesystem::create_directories(_basePath);
    if (SettingsStorage::HasKey(Constants::CrossPromotionData)) LoadCache();
  } catch (const std::exception& error) {
    Log::Exception(error);
    // LoadCache may have set both members before it threw, so they go back to the state of an
    // empty cache.
    _videoInCache = false;
    _promoGame.reset();
  }
}

void WexaCrossPromo::LoadCache() {
  _promoGame = GetCrossPromotionResponse::FromJson(SettingsStorage::GetString(Constants::CrossPromotionData));
  const int64_t cacheTime = StoredCacheTime();
  // VideoPath works from _promoGame, so the promotion has to be read first. A missing file gives
  // false here rather than an exception.
  _videoInCache = std::filesystem::is_regular_file(VideoPath());
  Log::Debug("OnCreate", "Found cached cross promo video: {} at {}", _promoGame->GameId, cacheTime);
  // The life is 60 days, or 5,184,000,000 ms, and an age of exactly that still counts as fresh.
  if (cacheTime >= Time::UnixMs() - kCacheLifeMs) {
    Log::Debug("OnCreate", "No requests will be made: cached Cross Promo video is ready to be played.");
    return;
  }
  Log::Debug("OnCreate", "Cache expired for cross promo, will be requesting a new one if necessary");
  DeleteLocalData();  // While the promotion is still there to name its video.
  _promoGame.reset();
}

void WexaCrossPromo::Init() const {
  Log::Debug("Init", "Initializing Cross Promotion..");
  // OnCreate only records that the video exists; the announcement waits for this call.
  if (_videoInCache) OnCrossPromotionReady();
}

const GetCrossPromotionResponse& WexaCrossPromo::Game() const {
  if (!_promoGame) throw std::runtime_error("No cross promo is current");
  return *_promoGame;
}

std::filesystem::path WexaCrossPromo::VideoPath() const {
  const std::optional<std::string> name = Game().VideoFileName();
  if (!name) throw std::invalid_argument("The cross promo is refused: it names no plain file");
  // The name holds no separator, so the path stays directly inside _basePath.
  return _basePath / *name;
}

void WexaCrossPromo::OnGetCrossPromotionResponse(const std::vector<GetCrossPromotionResponse>& promotions) {
  constexpr const char* kTag = "OnGetCrossPromotionResponse";
  Log::Info(kTag, "Got {} Cross Promotion ads:", promotions.size());
  const GetCrossPromotionResponse* first = nullptr;
  // The loop runs on after a match, so that later refused or installed entries are logged too.
  // `first` points into `promotions` and is valid only during this call.
  for (const GetCrossPromotionResponse& promotion : promotions) {
    if (!promotion.VideoFileName()) {
      Log::Warn(kTag, "Refusing {}: it names no plain file", promotion.GameName);
    } else if (DeviceUtils::IsMorrowAppInstalled(promotion.AndroidBundleId)) {
      Log::Debug(kTag, "Skipping installed app {} ({})", promotion.GameName, promotion.GameId);
    } else if (!first) {
      first = &promotion;
    }
  }
  if (first) {
    Log::Debug(kTag, "Setting current cross promo game to {} ({})", first->GameName, first->GameId);
  } else {
    Log::Warn(kTag,
              "Tried to show cross promo, but either there are no adverts or this device has all of them "
              "installed.");
    DeleteLocalData();
  }
}

void WexaCrossPromo::OnGetCrossPromotionError() {
  Log::Debug("OnGetCrossPromotionError", "Cross Promotion returned error!");
  DeleteLocalData();
}

void WexaCrossPromo::OnVideoDownloadComplete(std::string_view bytes) {
  if (bytes.empty() || !_promoGame) return OnError();
  Log::Info("OnVideoDownloadComplete", "Download success!");
  if (!WriteFile(VideoPath(), bytes)) {
    Log::Error("OnVideoDownloadComplete", "Could not write {}", VideoPath().string());
    // The cleanup also removes whatever a failed write left at the path.
    return OnError();
  }
  // The flag and the time are set before the announcement, so a listener finds IsReady true. The
  // cache life counts from this moment.
  _videoInCache = true;
  SettingsStorage::SetString(Constants::CrossPromotionCacheTime, std::to_string(Time::UnixMs()));
  OnCrossPromotionReady();
}

void WexaCrossPromo::OnError() {
  Log::Warn("OnError", "Error downloading cross promo video");
  DeleteLocalData();
}

void WexaCrossPromo::DeleteLocalData() {
  try {
    // Removing a file that does not exist is no error, but VideoPath throws on a refused name. The
    // catch lets the flag and the stored keys be cleared even then.
    if (_promoGame) std::filesystem::remove(VideoPath());
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  _videoInCache = false;
  SettingsStorage::Delete(Constants::CrossPromotionData);
  SettingsStorage::Delete(Constants::CrossPromotionCacheTime);
}

}  // namespace Hometide::Wexa
