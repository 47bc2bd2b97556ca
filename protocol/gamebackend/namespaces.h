#pragma once

// The publisher's names for the game backend's packages. This header includes no generated code.

// clang-format off
namespace toma::game::v1::store::enums {}
namespace toma::game::v1::store::resources {}
namespace toma::game::v1::store::services {}
namespace toma::game::v1::time::services {}

namespace Morrowio::Toma::Proto::Game::V1::Enums { using namespace ::toma::game::v1::store::enums; }
namespace Morrowio::Toma::Proto::Game::V1::Resources { using namespace ::toma::game::v1::store::resources; }
namespace Morrowio::Toma::Proto::Game::V1::Services {
using namespace ::toma::game::v1::store::services;
using namespace ::toma::game::v1::time::services;
}

// clang-format on
