#pragma once

/// The developers' panel: the log, and the entries of `DebugOptions`. F1 opens and closes it; three quick
/// taps in the very bottom left corner, where no game has a control, open it too. While it is open the game
/// runs on but gets no touches.
namespace Hometide::DebugPanel {

/// Starts keeping the log and watching for the key and the taps. Call it once, early in the run.
void Install();

bool IsOpen();
void SetOpen(bool open);
/// Whether the taps open it, as they do at the start.
void SetTriggerEnabled(bool enabled);

}  // namespace Hometide::DebugPanel
