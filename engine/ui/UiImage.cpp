/*
 * Sets an image's texture and colour when it is constructed.
 */
#include "platform/UiImage.h"

namespace engine {

UiImage::UiImage(std::string texture_, Color color_)
    : texture(std::move(texture_)), color(color_) {}

}  // namespace engine
