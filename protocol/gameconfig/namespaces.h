#pragma once

// The publisher's names for the game-config packages. This header includes no generated code.

// clang-format off
namespace gameconfig::v3::config::resources {}
namespace gameconfig::v3::config::services {}
namespace gameconfig::v4::config::resources {}
namespace gameconfig::v4::config::services {}
namespace gameconfig::v5::config::resources {}
namespace gameconfig::v5::config::services {}
namespace gameconfig::v6::config::resources {}
namespace gameconfig::v6::config::services {}
namespace gameconfig::v1::country::services {}
namespace gameconfig::v1::crosspromo::services {}
namespace gameconfig::v1::exchange::services {}
namespace gameconfig::v1::gdpr::services {}
namespace gameconfig::v1::postinit::services {}
namespace gameconfig::v2::postinit::services {}
namespace gameconfig::v1::stepback::resources {}
namespace gameconfig::v1::stepback::services {}
namespace gameconfig::v2::stepback::resources {}
namespace gameconfig::v2::stepback::services {}

namespace Morrowio::GameConfig::Proto::Config::V3::Resources { using namespace ::gameconfig::v3::config::resources; }
namespace Morrowio::GameConfig::Proto::Config::V3::Services { using namespace ::gameconfig::v3::config::services; }
namespace Morrowio::GameConfig::Proto::Config::V4::Resources { using namespace ::gameconfig::v4::config::resources; }
namespace Morrowio::GameConfig::Proto::Config::V4::Services { using namespace ::gameconfig::v4::config::services; }
namespace Morrowio::GameConfig::Proto::Config::V5::Resources { using namespace ::gameconfig::v5::config::resources; }
namespace Morrowio::GameConfig::Proto::Config::V5::Services { using namespace ::gameconfig::v5::config::services; }
namespace Morrowio::GameConfig::Proto::Config::V6::Resources { using namespace ::gameconfig::v6::config::resources; }
namespace Morrowio::GameConfig::Proto::Config::V6::Services { using namespace ::gameconfig::v6::config::services; }
namespace Morrowio::GameConfig::Proto::Country::V1::Services { using namespace ::gameconfig::v1::country::services; }
namespace Morrowio::GameConfig::Proto::CrossPromo::V1::Services { using namespace ::gameconfig::v1::crosspromo::services; }
namespace Morrowio::GameConfig::Proto::Exchange::V1::Services { using namespace ::gameconfig::v1::exchange::services; }
namespace Morrowio::GameConfig::Proto::GDPR::V1::Services { using namespace ::gameconfig::v1::gdpr::services; }
namespace Morrowio::GameConfig::Proto::PostInit::V1::Services { using namespace ::gameconfig::v1::postinit::services; }
namespace Morrowio::GameConfig::Proto::PostInit::V2::Services { using namespace ::gameconfig::v2::postinit::services; }
namespace Morrowio::GameConfig::Proto::Stepback::V1::Resources { using namespace ::gameconfig::v1::stepback::resources; }
namespace Morrowio::GameConfig::Proto::Stepback::V1::Services { using namespace ::gameconfig::v1::stepback::services; }
namespace Morrowio::GameConfig::Proto::Stepback::V2::Resources { using namespace ::gameconfig::v2::stepback::resources; }
namespace Morrowio::GameConfig::Proto::Stepback::V2::Services { using namespace ::gameconfig::v2::stepback::services; }

// clang-format on
