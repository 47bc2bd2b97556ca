#pragma once

// The publisher's names for the app management packages. This header includes no generated code.

// clang-format off
namespace types {}
namespace type {}
namespace app::v1 {}
namespace morrowio::varda::proto::v1::resources {}
namespace dovra::v1::enums {}
namespace morrowio::varda::proto::v1::services {}

namespace Morrowio::Pelta::Types { using namespace ::types; }
namespace Morrowio::Wellknown::Type { using namespace ::type; }
namespace Morrowio::Varda::App::V1 { using namespace ::app::v1; }
namespace Morrowio::Varda::V1::Resources {
using namespace ::morrowio::varda::proto::v1::resources;
using namespace ::dovra::v1::enums;
}
namespace Morrowio::Varda::V1::Services { using namespace ::morrowio::varda::proto::v1::services; }

// clang-format on
