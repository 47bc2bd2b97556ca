#pragma once

// The kit's name for the tracker's package. This header includes no generated code.

// clang-format off
namespace analyticspb {}

namespace Hometide::Wexa::Proto { using namespace ::analyticspb; }

// clang-format on
