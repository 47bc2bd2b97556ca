/*
 * Calls generated client stubs against an in-process server that implements none of their
 * services, to pin down the path each call goes out on. PathOf makes the call, the generic service
 * ends it with the path as its error message, and PathOf returns that message for comparison. A
 * renamed package, service or method therefore fails here before it can fail against a real
 * server.
 */
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include "analytics/analytics.grpc.pb.h"
#include "app/v1/app.grpc.pb.h"
#include "game/v1/services/currency.grpc.pb.h"
#include "game/v1/services/store.grpc.pb.h"
#include "gameconfig/config/v6/services/config.grpc.pb.h"
#include "gameconfig/crosspromo/v1/services/promo.grpc.pb.h"
#include "gameconfig/stepback/v2/services/config_service.grpc.pb.h"
#include "varda/v1/services/cloudbuild.grpc.pb.h"

namespace Hometide {
namespace {

/// Knows no schema: it ends every call with the path that the call arrived on.
class PathEcho : public grpc::CallbackGenericService {
  struct Reactor : grpc::ServerGenericBidiReactor {
    // Finishing in the constructor ends the call before any message is read. The path travels as
    // the status message, which a client can read whatever its response type is.
    explicit Reactor(const std::string& path) { Finish({grpc::StatusCode::ABORTED, path}); }

    // gRPC calls this last, once it no longer needs the reactor. Nothing else owns the object, so
    // it has to delete itself, and not earlier.
    void OnDone() override { delete this; }
  };

  grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
    return new Reactor(context->method());
  }
};

// The three types are deduced from the pointer to the stub's method, so a caller names just that
// method.
template <typename Stub, typename Request, typename Response>
std::string PathOf(grpc::Server& server,
                   grpc::Status (Stub::*rpc)(grpc::ClientContext*, const Request&, Response*)) {
  Stub stub(server.InProcessChannel({}));
  grpc::ClientContext context;
  Response response;
  // The response stays empty because the call is always aborted; the message is the result.
  return (stub.*rpc)(&context, Request(), &response).error_message();
}

TEST(ServicePath, EachProtocolCallsItsServerOnTheAgreedPath) {
  // Declared before the server so that it is destroyed after it: the builder keeps a bare pointer
  // to the service.
  PathEcho echo;
  const auto server = grpc::ServerBuilder().RegisterCallbackGenericService(&echo).BuildAndStart();

  // A path is the proto package, the service and the method. The package can order its parts
  // differently from the folders: this one is gameconfig.v6.config, though its header lies under
  // gameconfig/config/v6.
  EXPECT_EQ(PathOf(*server, &gameconfig::v6::config::services::ConfigService::Stub::Get),
            "/gameconfig.v6.config.services.ConfigService/Get");
  EXPECT_EQ(PathOf(*server, &gameconfig::v1::crosspromo::services::CrossPromoService::Stub::GetAd),
            "/gameconfig.v1.crosspromo.services.CrossPromoService/GetAd");
  EXPECT_EQ(
      PathOf(*server, &gameconfig::v2::stepback::services::StepbackConfigService::Stub::GetStepbackConfig),
      "/gameconfig.v2.stepback.services.StepbackConfigService/GetStepbackConfig");
  EXPECT_EQ(PathOf(*server, &analyticspb::Tracker::Stub::TrackAll), "/analyticspb.Tracker/TrackAll");
  EXPECT_EQ(PathOf(*server, &toma::game::v1::store::services::DocumentStoreService::Stub::GetByAppleID),
            "/toma.game.v1.store.services.DocumentStoreService/GetByAppleID");
  EXPECT_EQ(PathOf(*server, &toma::game::v1::store::services::CurrencyService::Stub::SubmitTransaction),
            "/toma.game.v1.store.services.CurrencyService/SubmitTransaction");
  EXPECT_EQ(PathOf(*server, &app::v1::AppService::Stub::PutUAID), "/app.v1.AppService/PutUAID");
  EXPECT_EQ(
      PathOf(*server, &morrowio::varda::proto::v1::services::CloudbuildService::Stub::GetCloudbuildYAML),
      "/morrowio.varda.proto.v1.services.CloudbuildService/GetCloudbuildYAML");
}

}  // namespace
}  // namespace Hometide
