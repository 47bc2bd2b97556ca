#pragma once

#include "engine/canvas/label.h"
#include "kit/foundation/auto_singleton.h"
#include "video/video_player.h"

namespace Hometide {

/// Plays the cached video of the current promotion, with a button that leads to that game's store page.
class CrossPromotionPanel : public Wexa::AutoSingletonComponent<CrossPromotionPanel> {
public:
  /// Does nothing unless a promotion is stored.
  void Show();
  void Hide() const;

  bool IsShowing() const { return _canvas->IsActive(); }

  void OnPlayClick() const;

protected:
  void OnCreate() override;

private:
  void BuildCanvas();
  void PlayerOnStarted() const;
  void PlayerOnErrorReceived(const std::string& message) const;

  Handle<Object> _canvas;
  Handle<VideoPlayer> _player;
  Handle<Label> _headlineText;
  Handle<Label> _buttonText;
};

}  // namespace Hometide
