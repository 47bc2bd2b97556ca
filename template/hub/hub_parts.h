#pragma once

#include "art/ui/ui.h"
#include "template/ui/ui_views.h"

namespace Hometide::Hub {

/// The order of the hub's canvases. A level's own lie below 10.
enum SortOrder {
  kGameplayOrder = 10,
  kMenuOrder = 20,
  kTopBarOrder = 30,
  kDialogOrder = 40,
  kConsentShadeOrder = 50,
  kFadeOrder = 100
};

// Each adds one canvas to the hub, and tells `views` of its pieces.
void BuildTopBar(Object& hub, UIViews& views);
void BuildHud(Object& hub, UIViews& views);
void BuildResultScreens(Object& hub, UIViews& views);
void BuildMenus(Object& hub, UIViews& views);

/// A clip player that runs while the game is paused.
ClipPlayer& AddClips(Object& object, std::vector<Clip> clips);
/// Plays the clip for as long as the object is active.
void AddIdleLoop(Object& object, Clip clip);
/// Makes the object an element that fades in and out, or one that pops.
void MakeFading(Object& object, UIViews& views, UIElementType type);
void MakePopping(Object& object, UIViews& views, UIElementType type);
/// A pill with a coin and a number, in the top right corner. Returns the number.
Label& AddCoinCounter(Object& parent);

}  // namespace Hometide::Hub
