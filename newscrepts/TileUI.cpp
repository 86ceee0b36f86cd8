#include "newscrepts/TileUI.h"

#include <string>

void TileUI::MViewModel(const ViewModel& v) {
  if (_txt) _txt->text = std::to_string(v.Level.no);
  if (_fillImg) _fillImg->color.a = v.Locked ? 0.0f : 1.0f;
  if (_completeMark) _completeMark->set_active(v.Completed);
  if (_lockMark) _lockMark->set_active(v.Locked);
  _mViewModel = v;
}

void TileUI::on_click() {
  if (Clicked.has_subscribers()) Clicked.raise(*this);
}
