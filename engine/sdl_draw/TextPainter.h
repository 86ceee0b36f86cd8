#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl_draw/SdlHandles.h"
#include "engine/sdl_draw/TextLayout.h"
#include "platform/DrawList.h"

namespace engine {

// Draws text commands with the DejaVu fonts through SDL_ttf. Fonts, laid-out texts and the
// picture of every line are kept between frames: a label that does not change costs one
// texture copy a line. What has not been drawn for a while is forgotten.
class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The pixels `text` covers when drawn (an empty rectangle when it draws nothing).
  std::optional<ScreenRect> reach(const TextCommand& text);
  void draw(const TextCommand& text);
  // Ends a frame: forgets lines and layouts that have gone unused.
  void end_frame();

 private:
  struct Line {
    TextureHandle texture;
    int width = 0, height = 0;
    std::uint64_t used = 0;
  };
  struct Layout {
    std::vector<TextLine> lines;
    std::uint64_t used = 0;
  };
  using LineKey = std::tuple<std::string, int, bool>;
  using LayoutKey = std::tuple<std::string, int, bool, int>;
  struct Font {
    FontHandle handle;
    int px = 0;  // the size the face is set to now
  };

  struct Metrics {
    int line_skip = 0;
    int height = 0;  // 0: the font cannot be opened
  };

  TTF_Font* font(int px, bool bold);
  TTF_Font* sized(Font& f, int px);
  Metrics metrics(int px, bool bold);
  const std::vector<TextLine>& layout(const TextCommand& text, int px);
  Line* line(const std::string& text, int px, bool bold);
  // The largest letter size up to `px` at which the text fits its box (never below a
  // legible least); `px` itself for a text that does not ask to shrink.
  int fitting_px(const TextCommand& text, int px);

  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, Font> fonts_;
  std::map<LineKey, Line> lines_;
  std::map<LayoutKey, Layout> layouts_;
  std::map<std::pair<int, bool>, Metrics> metrics_;
  std::uint64_t frame_ = 0;
  bool font_failure_reported_ = false;
};

}  // namespace engine
