#pragma once

#include "art/ui/ui.h"

namespace Hometide::RopeGames {

/// A small card that lets touches through. Returns its text.
inline Label& AddScoreCard(Object& canvas, Vec2 position, Vec2 anchor) {
  Object& card = Art::Ui::AddCard(canvas, "Score", {position, {250, 96}, anchor});
  card.Add<CanvasGroup>().blocksRaycasts = false;
  Label& text = Art::Ui::AddText(card, "Text", "Score: 0", {.size = {210, 70}}, 46);
  text.wrap = false;
  return text;
}

}  // namespace Hometide::RopeGames
