/*
 * Draws text by choosing a letter size, breaking the text into lines, placing them and copying one
 * cached texture for each line. Measuring a text's reach takes the same path as drawing it, so
 * both agree and the second finds the caches filled. Each use stamps the cached entry with the
 * frame count, and ending a frame drops entries whose stamp is too old. Opened faces and their
 * metrics are kept as long as the painter lives.
 */
#include "engine/sdl_draw/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// A line or layout not drawn for this many frames is dropped; a few seconds keeps
// everything a screen shows while letting counters and changing labels go.
constexpr std::uint64_t kKeepFrames = 240;
constexpr int kLargestPx = 512;
constexpr int kSmallestShrunkPx = 8;

// Adding a half rounds to the nearest step instead of down: 0.5 gives 127.5 + 0.5, so 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

#if defined(SDL_TTF_VERSION_ATLEAST)
#if SDL_TTF_VERSION_ATLEAST(2, 0, 18)
#define DECANT_TTF_RESIZES 1
#endif
#endif

// Only what is not in the caches asks for a face, as setting its size empties the face's
// own glyph cache.
TTF_Font* TextPainter::font(int px, bool bold) {
#ifdef DECANT_TTF_RESIZES
  // One face for each weight, set to the size asked for: a face opened for every size a
  // shrinking label tries holds its own copy of the font's tables, a megabyte or so apiece.
  const auto key = std::make_pair(0, bold);
#else
  // Without resizing, each size needs a face of its own, so the size is part of the key.
  const auto key = std::make_pair(px, bold);
#endif
  if (const auto it = fonts_.find(key); it != fonts_.end()) return sized(it->second, px);
  const char* path = bold ? kBold : kRegular;
  FontHandle f(TTF_OpenFont(path, px));
  if (!f) {
    // One flag serves both weights, so a single message is logged however many texts ask. The
    // failure itself is not cached: the next request tries to open the file again.
    if (!font_failure_reported_)
      Log::error(std::string("The font ") + path + " cannot be opened (" + sdl_error() +
                 "); text is not drawn. It comes with the package fonts-dejavu-core");
    font_failure_reported_ = true;
    return nullptr;
  }
  Font& made = fonts_.emplace(key, Font{std::move(f), px}).first->second;
  return made.handle.get();
}

TTF_Font* TextPainter::sized(Font& f, int px) {
#ifdef DECANT_TTF_RESIZES
  // The size is recorded only when the change succeeded, so a failed one is tried again at the
  // next request.
  if (f.px != px && TTF_SetFontSize(f.handle.get(), px) == 0) f.px = px;
#else
  (void)px;
#endif
  return f.handle.get();
}

// A height of 0 tells callers that there is no face. That result is not stored, so the metrics are
// found once a later attempt opens the font.
TextPainter::Metrics TextPainter::metrics(int px, bool bold) {
  const auto key = std::make_pair(px, bold);
  if (const auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  TTF_Font* f = font(px, bold);
  if (!f) return {};
  return metrics_[key] = Metrics{TTF_FontLineSkip(f), TTF_FontHeight(f)};
}

const std::vector<TextLine>& TextPainter::layout(const TextCommand& text, int px) {
  // A wrapped text gets a width of at least 1, since 0 means no wrapping. Fractions are cut, so
  // boxes 120.2 and 120.7 wide share one layout.
  const int wrap = text.wrap ? std::max(1, static_cast<int>(text.box.w)) : 0;
  Layout& l = layouts_[{text.text, px, text.bold, wrap}];
  // A new entry has a stamp of 0, and stamps are written as frame_ + 1, so 0 can only mean that
  // the lines have not been worked out yet, even in the first frame.
  if (l.used == 0) {
    TTF_Font* f = font(px, text.bold);
    l.lines = TextLayout::break_lines(text.text, static_cast<float>(wrap), [f](std::string_view s) {
      int w = 0, h = 0;
      if (!s.empty() && f) TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
      return static_cast<float>(w);
    });
  }
  l.used = frame_ + 1;
  return l.lines;
}

TextPainter::Line* TextPainter::line(const std::string& text, int px, bool bold) {
  Line& l = lines_[{text, px, bold}];
  if (!l.texture) {
    TTF_Font* f = font(px, bold);
    if (!f) return nullptr;
    // Rendered in white so that one texture serves every colour: the colour is multiplied in when
    // drawing, and is therefore not part of the key.
    SurfaceHandle surface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    l.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!l.texture) return nullptr;
    SDL_SetTextureBlendMode(l.texture.get(), SDL_BLENDMODE_BLEND);
    l.width = surface->w;
    l.height = surface->h;
  }
  l.used = frame_ + 1;
  return &l;
}

int TextPainter::fitting_px(const TextCommand& text, int px) {
  if (!text.shrink) return px;
  // A size already at or below the least is returned unchanged, without measuring.
  while (px > kSmallestShrunkPx) {
    const Metrics m = metrics(px, text.bold);
    if (m.height == 0) return px;
    const auto& lines = layout(text, px);
    float widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    // The last line counts with its full height, the others with the line skip: three lines with a
    // skip of 20 and a height of 24 are 64 tall.
    const float tall = static_cast<float>(m.line_skip) *
                           static_cast<float>(lines.size() > 0 ? lines.size() - 1 : 0) +
                       static_cast<float>(m.height);
    // The tighter direction decides. At 40 px, a widest line of 160 in a box 100 wide gives 0.625,
    // so 25 px is tried next if the height allows it. Each round goes down by at least one pixel,
    // so the loop ends.
    const float scale = std::min(text.box.w / std::max(widest, 1.0f), text.box.h / tall);
    if (scale >= 1) return px;
    // Letters do not scale exactly with the size, so the guess is checked again.
    px = std::max(kSmallestShrunkPx, std::min(px - 1, static_cast<int>(std::floor(px * scale))));
  }
  return px;
}

void TextPainter::draw(const TextCommand& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const int px =
      fitting_px(text, std::clamp(static_cast<int>(std::lround(text.size_px)), 1, kLargestPx));
  const Metrics m = metrics(px, text.bold);
  if (m.height == 0) return;
  const auto& lines = layout(text, px);
  const auto corners =
      TextLayout::place(lines, static_cast<float>(m.line_skip), text.box, text.align);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.empty()) continue;
    Line* l = line(lines[i].text, px, text.bold);
    if (!l) continue;
    // Colour and alpha are set before every copy, since the texture may last have been drawn for a
    // text of another colour.
    SDL_SetTextureColorMod(l->texture.get(), channel(text.color.r), channel(text.color.g),
                           channel(text.color.b));
    SDL_SetTextureAlphaMod(l->texture.get(), channel(text.color.a));
    const SDL_FRect to{corners[i].x, corners[i].y, static_cast<float>(l->width),
                       static_cast<float>(l->height)};
    SDL_RenderCopyF(renderer_, l->texture.get(), nullptr, &to);
  }
}

std::optional<ScreenRect> TextPainter::reach(const TextCommand& text) {
  if (text.text.empty() || text.color.a <= 0) return ScreenRect{text.box.x, text.box.y, 0, 0};
  const int px =
      fitting_px(text, std::clamp(static_cast<int>(std::lround(text.size_px)), 1, kLargestPx));
  const Metrics m = metrics(px, text.bold);
  if (m.height == 0) return ScreenRect{text.box.x, text.box.y, 0, 0};
  const auto& lines = layout(text, px);
  const auto corners =
      TextLayout::place(lines, static_cast<float>(m.line_skip), text.box, text.align);
  // The rectangle grows from the box's top-left corner and so always contains it: with a box at x
  // 10 and a line from 40 to 90, it spans 10 to 90.
  float x0 = text.box.x, y0 = text.box.y, x1 = x0, y1 = y0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.empty()) continue;
    const Line* l = line(lines[i].text, px, text.bold);
    if (!l) continue;
    x0 = std::min(x0, corners[i].x);
    y0 = std::min(y0, corners[i].y);
    x1 = std::max(x1, corners[i].x + static_cast<float>(l->width));
    y1 = std::max(y1, corners[i].y + static_cast<float>(l->height));
  }
  return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

void TextPainter::end_frame() {
  ++frame_;
  // An entry last used while frame_ was 0 carries the stamp 1 and goes when frame_ reaches 242.
  // References to lines and layouts must not be held across this call.
  const auto stale = [this](const auto& entry) { return entry.second.used + kKeepFrames < frame_; };
  std::erase_if(lines_, stale);
  std::erase_if(layouts_, stale);
}

}  // namespace engine
