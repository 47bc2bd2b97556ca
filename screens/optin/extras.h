#pragma once

#include <optional>
#include <string_view>

namespace Hometide {

/// The optional parts and steps that an opt-in test can switch on.
enum class Extras {
  FullSubliminalColors,
  FullSubliminalColorsNoTransparency,
  SubliminalBackground,
  SubliminalBackgroundFull,
  ArrowsLeftRight,
  EmojiButtons,
  ButtonWideSubliminalColors,
  HighlightedYes,
  XButton,
  MoreInfoTransition,
  Stylized,
  Hand,
  DisabledNo,
  PlayIconNextToYes,
  Multiple,
  MultipleQuestion,
  MultipleQuestionSingleChoice,
  ConfettiParticle,
  HappyFaceParticle,
  SadFaceParticle,
  HappyThumbsUp,
  ReversedButtons,
  AggressiveOptin,
  DiamondIcon,
  ProgressAmount,
  KillProgress,
  YoutubeIcon,
  TapCount,
  MultipleEndless,
  MultipleSwitch,
  WarningIcon,
  GamesIcon,
  VerticalNativeButtons,
};

/// How often a test may show.
enum class Occurence { EveryTime, Once, EveryLevel5, EveryLevel3, EvenNo };

/// By the server's key texts. Both are empty for an unknown one.
std::optional<Extras> ParseExtra(std::string_view key);
std::optional<Occurence> ParseOccurence(std::string_view key);

std::string_view NameOf(Occurence occurence);

}  // namespace Hometide
