#pragma once

#include <functional>
#include <optional>

#include "art/family/look.h"
#include "art/family/person.h"
#include "art/modelling/model.h"
#include "art/rooms/rooms.h"
#include "minigames/arcade/track_puzzle/circuit.h"
#include "minigames/arcade/track_puzzle/game_manager.h"

namespace Hometide::TrackPuzzle {

inline constexpr float kTrackHeight = 0.09f;  ///< Above the board, whose top is y 0.

/// What the railway and the race track do differently.
struct TrackStyle {
  std::string pieceTag;
  Vec3 axis = kUp;
  Color board;
  std::function<Art::Model(PieceKind)> piece;
  /// What stands on the nth cell without track.
  std::function<Art::Model(int)> scenery;
  /// Where the board lies, what covers it, and who watches from behind it.
  Art::TableKind floor = Art::TableKind::Wood;
  std::function<Art::Print(Color)> cover;
  Art::Who watcher = Art::Who::Girl;
  /// The toys round the board, which stand on the floor at the given height, for the level's variant.
  std::function<void(Vec3 floor, int variant)> props;
  /// The edge round a board of this size, whose top is at y 0; a round rail of the room's colour if unset.
  std::function<Art::Model(Vec3 size)> edge;
  /// What the watcher holds or does while the level plays, if anything.
  std::function<void(Art::Person&)> busy;
  /// What a wrong piece lies on until it is right, in the piece's frame; a round turntable if unset.
  std::function<Art::Model()> marker;
};

/// Builds the board on the floor, the circuit on it, and the girl who watches. The shadow distance, if
/// given, holds while the scene runs (`SceneSettings`).
GameManager& BuildPlayroom(const Circuit& circuit, const TrackStyle& style, int variant,
                           std::optional<float> shadowDistance = {});
/// A thing that stands on the track.
Object& PlaceOnCircuit(Object& parent, const std::string& name, const Art::Model& model,
                       const Circuit& circuit, float place);

/// A strip of a piece, between two distances from its middle line, with its top at `top`.
Art::Shape TrackStrip(PieceKind kind, float from, float to, float top, Color color);

}  // namespace Hometide::TrackPuzzle
