#pragma once
#include "newscrepts/Level.h"
#include "platform/Entity.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

// One tile of the level grid: the level's number, a fill that goes fully transparent while the
// level is locked, a completion mark and a lock mark.
class TileUI : public engine::UiClickReceiver {
 public:
  // What the tile shows; copied on every read and write.
  struct ViewModel {
    ::Level Level;
    bool Locked = false;
    bool Completed = false;
  };

  // Raised with the tile itself on each click.
  engine::Event<TileUI&> Clicked;

  // Set in the template.
  engine::Ref<engine::UiText> _txt;
  engine::Ref<engine::Entity> _completeMark;
  engine::Ref<engine::Entity> _lockMark;
  engine::Ref<engine::UiImage> _fillImg;

  ViewModel MViewModel() const { return _mViewModel; }
  // Shows `v` (number, fill, marks), then keeps it.
  void MViewModel(const ViewModel& v);

 protected:
  void on_click() override;

 private:
  ViewModel _mViewModel;
};
