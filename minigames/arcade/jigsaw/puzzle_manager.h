#pragma once

#include "engine/core/slot.h"
#include "engine/render/particle_system.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Jigsaw {

inline constexpr std::string_view kHolderTag = "PuzzleHolder";
inline constexpr std::string_view kPieceTag = "PuzzlePiece";
inline constexpr std::string_view kLockedTag = "Locked";

/// Knows which slots of the picture are filled, and ends the level when all are.
class PuzzleManager : public MiniGame::SingletonBehaviour<PuzzleManager> {
public:
  /// Below `level`, a holder whose renderer is disabled is an empty slot.
  PuzzleManager(Object& level, ParticleSystem& confetti) : _level(&level), _confetti(&confetti) {}

  std::vector<Handle<Object>> puzzlePieceHolders;                ///< the empty slots
  std::vector<Handle<Object>> allThePuzzlePiecesInCurrentLevel;  ///< every tile of the tray
  std::vector<Handle<Object>> puzzlePieces;                      ///< the tiles to drag
  std::vector<bool> pieceInCorrectPos;                           ///< by slot

  Slot<> onCompleted;

protected:
  void OnCreate() override;
  void OnFrame() override;

private:
  void Collect(Object& object);
  Routine Complete();
  void DoMexicanWave();

  Handle<Object> _level;
  Handle<ParticleSystem> _confetti;
  bool _isGameOver = false;
};

}  // namespace Hometide::Jigsaw
