#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/slot.h"
#include "kit/cross_promo/promotion.h"
#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// The cache of the current promotion and its video. Fetching them is up to the game, which hands the results
/// to the `On...` methods; this game fetches none.
class WexaCrossPromo : public AutoSingletonComponent<WexaCrossPromo> {
public:
  static constexpr int64_t kCacheLifeMs = 60 * 86'400'000LL;

  /// Announces a video that is already in the cache.
  void Init() const;

  bool IsReady() const { return _videoInCache; }

  bool HasGame() const { return _promoGame.has_value(); }

  /// These two throw when no promotion is current.
  const GetCrossPromotionResponse& Game() const;
  std::filesystem::path VideoPath() const;

  const std::filesystem::path& BasePath() const { return _basePath; }

  void OnGetCrossPromotionResponse(const std::vector<GetCrossPromotionResponse>& promotions);
  void OnGetCrossPromotionError();
  void OnVideoDownloadComplete(std::string_view bytes);
  void OnError();
  void DeleteLocalData();

  Slot<> OnCrossPromotionReady;

protected:
  void OnCreate() override;

private:
  void LoadCache();

  std::optional<GetCrossPromotionResponse> _promoGame;
  std::filesystem::path _basePath;
  bool _videoInCache = false;
};

}  // namespace Hometide::Wexa
