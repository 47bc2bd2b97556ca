/*
 * Turns each game-config operation into one call on the shared channel, which is told the
 * generated stub method to start, the request and the deadline. Requests are taken by value and
 * moved on into the call. Methods with a result return the channel's task as it is, while
 * `PostInit` and `GiveConsent` are coroutines that await the reply and drop it.
 */
#include "kit/config/game_config_grpc_client.h"

#include "gameconfig/config/v6/services/config.grpc.pb.h"
#include "gameconfig/country/v1/country.grpc.pb.h"
#include "gameconfig/exchange/v1/exchange.grpc.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.grpc.pb.h"
#include "gameconfig/postinit/v2/services/postinit.grpc.pb.h"
#include "kit/rpc/rpc_channel.h"

namespace Hometide::Wexa {

using namespace std::chrono_literals;

GameConfigGRPCClient::GameConfigGRPCClient(const Services::Endpoint& endpoint)
    : _connection(std::make_unique<RpcChannel>(endpoint)) {}

GameConfigGRPCClient::~GameConfigGRPCClient() = default;

Task<Morrowio::GameConfig::Proto::Config::V6::Resources::Config> GameConfigGRPCClient::RequestGameConfig(
    ConfigApi::GetConfigRequest request) {
  // A fetch waits for this call before it raises `GameConfigFetched`, so a longer deadline also
  // delays whatever waits for that signal.
  return _connection->Call(&ConfigApi::ConfigService::Stub::AsyncGet, std::move(request), 7s);
}

Routine GameConfigGRPCClient::PostInit(PostInitApi::PostInitRequest request) {
  // A failure leaves through this routine to whoever awaits it, so a retrying caller can tell it
  // from success.
  co_await _connection->Call(&PostInitApi::PostInitService::Stub::AsyncPostInit, std::move(request), 10s);
}

Task<PostInitApi::ConversionValue> GameConfigGRPCClient::GetConversionValue(
    PostInitApi::GetConversionValueRequest request) {
  // Sets no deadline of its own, so the caller must not count on an answer within a given time.
  return _connection->Call(&PostInitApi::PostInitService::Stub::AsyncGetConversionValue, std::move(request),
                           std::nullopt);
}

Task<CountryApi::FindMeResponse> GameConfigGRPCClient::FindMe() {
  return _connection->Call(&CountryApi::CountryService::Stub::AsyncFindMe, CountryApi::FindMeRequest(), 5s);
}

Task<ExchangeApi::ConvertResponse> GameConfigGRPCClient::ConvertCurrency(
    ExchangeApi::ConvertRequest request) {
  return _connection->Call(&ExchangeApi::ExchangeService::Stub::AsyncConvert, std::move(request), 10s);
}

Routine GameConfigGRPCClient::GiveConsent(GdprApi::GiveConsentRequest request) {
  co_await _connection->Call(&GdprApi::GDPRService::Stub::AsyncGiveConsent, std::move(request), std::nullopt);
}

}  // namespace Hometide::Wexa
