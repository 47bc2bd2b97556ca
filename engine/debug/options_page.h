#pragma once

namespace Hometide {

/// Shows every category of `DebugOptions` in the debug panel's current window.
void ShowOptionsPage();

}  // namespace Hometide
