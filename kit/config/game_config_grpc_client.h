/*
 * Declares the one class through which the kit reaches the game-config services, along with short
 * names for their protobuf namespaces. Its owner decides how long calls are possible, since the
 * channel is created with the object and released with it. A `Task` hands the reply to the caller,
 * while a `Routine` only tells that the call has ended.
 */
#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "gameconfig/country/v1/country.pb.h"
#include "gameconfig/exchange/v1/exchange.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.pb.h"
#include "gameconfig/postinit/v2/services/postinit.pb.h"
#include "platform/services.h"
#include "protocol/gameconfig/namespaces.h"

namespace Hometide::Wexa {

// A forward declaration is enough for the pointer below and keeps `rpc_channel.h` out of the files
// that include this one.
class RpcChannel;

namespace ConfigApi = Morrowio::GameConfig::Proto::Config::V6::Services;
namespace CountryApi = Morrowio::GameConfig::Proto::Country::V1::Services;
namespace ExchangeApi = Morrowio::GameConfig::Proto::Exchange::V1::Services;
namespace GdprApi = Morrowio::GameConfig::Proto::GDPR::V1::Services;
namespace PostInitApi = Morrowio::GameConfig::Proto::PostInit::V2::Services;

/// The game-config services over their one channel, each call with its deadline. A failed call throws.
class GameConfigGRPCClient {
public:
  explicit GameConfigGRPCClient(const Services::Endpoint& endpoint);
  // Defined in the source file, because destroying the `unique_ptr` needs the complete
  // `RpcChannel`.
  ~GameConfigGRPCClient();

  Task<Morrowio::GameConfig::Proto::Config::V6::Resources::Config> RequestGameConfig(
      ConfigApi::GetConfigRequest request);
  Routine PostInit(PostInitApi::PostInitRequest request);
  Task<PostInitApi::ConversionValue> GetConversionValue(PostInitApi::GetConversionValueRequest request);
  Task<CountryApi::FindMeResponse> FindMe();
  Task<ExchangeApi::ConvertResponse> ConvertCurrency(ExchangeApi::ConvertRequest request);
  Routine GiveConsent(GdprApi::GiveConsentRequest request);

private:
  std::unique_ptr<RpcChannel> _connection;
};

}  // namespace Hometide::Wexa
