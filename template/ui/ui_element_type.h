/*
 * Names the elements that the UI module can show and hide, and sorts them into the groups that its
 * HideAll methods walk.
 */
#pragma once

#include <array>

namespace Hometide {

enum class UIElementType {
  TotalCoinsText,
  Progressbar,
  FeverSlider,
  FeverFeedback,
  LevelPassedText,
  BonusLevelText,
  SwipeTutorial,
  TapToDoStuffTutorial,
  MainMenu,
  ShopMenu,
  GalleryMenu,
  LevelFailedMenu,
  LevelCompletedMenu,
  NextUnlockPanel,
  LoadingBar1,
  LoadingBar2,
  LoadingBar3,
  Dialog,
  CalloutText
};

/// Every type is in exactly one group.
namespace UIElementGroups {
using enum UIElementType;
// A new type must also go into one of these arrays, or HideAllUIElements passes it by.
inline constexpr std::array UI_HUD_ELEMENTS{TotalCoinsText,  Progressbar,    FeverSlider, FeverFeedback,
                                            LevelPassedText, BonusLevelText, CalloutText};
inline constexpr std::array UI_TUTORIALS{SwipeTutorial, TapToDoStuffTutorial};
inline constexpr std::array UI_LOADING_BARS{LoadingBar1, LoadingBar2, LoadingBar3};
// Dialog counts as a menu, so HideAllMenus also closes an open question and drops its answers.
inline constexpr std::array UI_MENUS{MainMenu,           ShopMenu,        GalleryMenu, LevelFailedMenu,
                                     LevelCompletedMenu, NextUnlockPanel, Dialog};
}  // namespace UIElementGroups

}  // namespace Hometide
