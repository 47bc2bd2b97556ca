/*
 * Fills the level grid from the gallery module whenever the UI reports this menu as shown, and
 * passes a press on play to the game's callback. Tiles only move the selection, which Open resets
 * to the active level. If the callback takes the level, both buttons stay off until the menu opens
 * again.
 */
#include "template/gallery/gallery_menu.h"

#include "engine/input/haptics.h"
#include "template/audio/audio_module.h"
#include "template/gallery/gallery_module.h"
#include "template/helpers/extension_functions.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {

void GalleryMenu::OnCreate() {
  Tessary::UI().OnUIElementShown.Add(this, [this](UIElementType type) {
    if (type == UIElementType::GalleryMenu) Open();
  });
  grid->onTileClicked += [this](int index) {
    Select(index);
    Tessary::Audio().PlayButtonClickAudio();
  };
  playButton->onClick += [this] { OnPlayPressed(); };
  closeButton->onClick +=
      [] { Tessary::UI().SwitchMenu(UIElementType::GalleryMenu, UIElementType::MainMenu); };
}

void GalleryMenu::Open() {
  const GalleryModule& gallery = Tessary::Gallery();
  if (gallery.Levels().empty()) {
    LogWarning("Call SetConfiguration before displaying the Gallery!");
    Tessary::UI().Hide(UIElementType::GalleryMenu, 0);
    return Tessary::UI().Show(UIElementType::MainMenu, 0);
  }
  grid->Resize(static_cast<int>(gallery.Levels().size()));
  for (bool previousPassed = true; const auto& [id, icon, index] : gallery.Levels()) {
    const int score = gallery.GetHighscore(id);
    // The exchange yields whether the level before was passed and stores the same for this one. It
    // must stand on the left, as || skips its right side. Scores of 80, -1, -1 open the first two
    // levels and lock the third. A level with a score of its own is open whatever came before it.
    const bool unlocked = std::exchange(previousPassed, score >= 0) || score >= 0;
    (*grid)[index].Show(icon, unlocked,
                        unlocked ? fmt::format("Score: {}%", std::max(score, 0)) : "Score: -");
    (*grid)[index].background->color =
        index == gallery.ActiveLevelIndex() ? activeItemBackgroundColor : kWhite;
  }
  playButton->interactable = closeButton->interactable = true;
  Select(gallery.ActiveLevelIndex());
}

void GalleryMenu::Select(int index) {
  _selectedItem = index;
  grid->Highlight(index);
}

void GalleryMenu::OnPlayPressed() const {
  using enum AudioModule::ButtonState;
  const GalleryModule& gallery = Tessary::Gallery();
  const bool unlocked = (*grid)[_selectedItem].IsUnlocked();
  // Without a callback, an open level does nothing at all, while a locked one still gets the
  // refusal below.
  if (unlocked && !gallery.OnGalleryPlayButtonClicked) return;
  const bool taken = unlocked && gallery.OnGalleryPlayButtonClicked(gallery.Levels()[_selectedItem]);
  Tessary::Audio().PlayButtonClickAudio(taken ? Positive : Negative);
  playButton->interactable = closeButton->interactable = !taken;
  if (taken) return;
  ButtonNotFunctionalFeedback(*playButton);
  Haptics::Play(Haptic::Warning);
}

}  // namespace Hometide
