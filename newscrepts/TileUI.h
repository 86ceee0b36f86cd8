#pragma once
#include <cstdint>
#include <vector>

#include "newscrepts/Level.h"
#include "platform/Color.h"
#include "platform/Entity.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

// One tile of the level grid: the level's number, a fill that goes fully transparent while the
// level is locked, a completion mark, a lock mark, and the best stars of a completed level.
class TileUI : public engine::UiClickReceiver {
 public:
  // What the tile shows; copied on every read and write.
  struct ViewModel {
    ::Level Level;
    bool Locked = false;
    bool Completed = false;
    // The most stars a win of the level has earned; 0 when none is known.
    std::int32_t Stars = 0;
  };

  // Raised with the tile itself on each click.
  engine::Event<TileUI&> Clicked;

  // Set in the template.
  engine::Ref<engine::UiText> _txt;
  engine::Ref<engine::Entity> _completeMark;
  engine::Ref<engine::Entity> _lockMark;
  engine::Ref<engine::UiImage> _fillImg;
  // Shown for a completed level with stars: the row and its stars, left to right, which
  // take `_starEarned` up to the level's stars and `_starMissing` after.
  engine::Ref<engine::Entity> _starRow;
  std::vector<engine::Ref<engine::UiImage>> _stars;
  engine::Color _starEarned;
  engine::Color _starMissing;

  ViewModel MViewModel() const { return _mViewModel; }
  // Shows `v` (number, fill, marks), then keeps it.
  void MViewModel(const ViewModel& v);

 protected:
  void on_click() override;

 private:
  ViewModel _mViewModel;
};
