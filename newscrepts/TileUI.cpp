/*
 * Copies a view model onto whichever widgets are set and passes clicks on, those on locked tiles
 * included.
 */
#include "newscrepts/TileUI.h"

#include <string>

void TileUI::MViewModel(const ViewModel& v) {
  if (_txt) _txt->text = std::to_string(v.Level.no);
  if (_fillImg) _fillImg->color.a = v.Locked ? 0.0f : 1.0f;
  if (_completeMark) _completeMark->set_active(v.Completed);
  if (_lockMark) _lockMark->set_active(v.Locked);
  if (_starRow) _starRow->set_active(v.Completed && v.Stars > 0);
  // With Stars at 2, indices 0 and 1 take the earned colour and later ones the missing colour.
  for (std::size_t k = 0; k < _stars.size(); ++k)
    if (_stars[k])
      _stars[k]->color = static_cast<std::int32_t>(k) < v.Stars ? _starEarned : _starMissing;
  _mViewModel = v;
}

void TileUI::on_click() {
  if (Clicked.has_subscribers()) Clicked.raise(*this);
}
