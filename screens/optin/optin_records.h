#pragma once

#include <string>

namespace Hometide {

/// What the stored settings remember of one opt-in test, and the player's answer, which holds for all.
class OptinRecords {
public:
  explicit OptinRecords(std::string identifier) : _identifier(std::move(identifier)) {}

  static bool HasOptinResponse();
  static void SetOptinResponse(bool yes);

  int ShownAmount() const;
  bool WasShown() const;
  void CountShow() const;
  /// The system-style dialog step has run.
  void SetOptinShowed() const;
  /// The player has said yes inside the dialog chain.
  bool WasCustomChoiceClicked() const;
  void SetCustomChoiceClicked() const;

  /// With an empty identifier, only the answer.
  void Clear() const;

private:
  std::string _identifier;
};

}  // namespace Hometide
