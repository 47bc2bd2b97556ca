#pragma once

namespace Hometide::WexaDebugOptions {

inline constexpr const char* kCategory = "Wexa";

/// Adds the kit's actions to the debug panel: ads, the privacy settings and the opt-in's records.
void Register();

}  // namespace Hometide::WexaDebugOptions
