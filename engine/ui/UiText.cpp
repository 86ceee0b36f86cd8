/*
 * Sets a label's text, size and colour when it is constructed.
 */
#include "platform/UiText.h"

namespace engine {

UiText::UiText(std::string text_, float size_, Color color_)
    : text(std::move(text_)), size(size_), color(color_) {}

}  // namespace engine
