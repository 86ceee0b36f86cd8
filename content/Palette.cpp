#include "content/Palette.h"

#include <array>

#include "rules/LevelChecks.h"

namespace {

struct Entry {
  engine::Color color;
  std::string_view name;
};

// Picked by a search over sRGB, one colour per hue family, for the largest smallest CIEDE2000
// difference between any two colours under normal vision and simulated protanopia,
// deuteranopia and tritanopia; each keeps a contrast of at least 3:1 against both ends of the
// background. The families keep the names plain for level designers.
constexpr std::array<Entry, rules::kPaletteSize> kEntries{{
    {engine::Color::hex(0xE1000F), "red"},
    {engine::Color::hex(0xFFD200), "yellow"},
    {engine::Color::hex(0x78E1FF), "sky"},
    {engine::Color::hex(0x6969C3), "blue"},
    {engine::Color::hex(0x78B478), "green"},
    {engine::Color::hex(0xF096B4), "pink"},
    {engine::Color::hex(0xFF6900), "orange"},
    {engine::Color::hex(0xB388FF), "violet"},
    {engine::Color::hex(0xF5F5F5), "white"},
    {engine::Color::hex(0x008787), "teal"},
    {engine::Color::hex(0x8D6E63), "brown"},
    {engine::Color::hex(0xC3FFA5), "mint"},
}};
// Level files and the tools count the colours too; every id needs its entry.
static_assert(!kEntries.back().name.empty());

constexpr std::array<engine::Color, kEntries.size()> kColors = [] {
  std::array<engine::Color, kEntries.size()> colors{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) colors[i] = kEntries[i].color;
  return colors;
}();

}  // namespace

int Palette::Count() { return static_cast<int>(kEntries.size()); }

engine::Color Palette::ColorOf(int id) { return kColors.at(static_cast<std::size_t>(id)); }

std::string_view Palette::NameOf(int id) { return kEntries.at(static_cast<std::size_t>(id)).name; }

std::span<const engine::Color> Palette::Colors() { return kColors; }

engine::Color Palette::BackgroundTop() { return engine::Color::hex(0x1B2250); }

engine::Color Palette::BackgroundBottom() { return engine::Color::hex(0x0E1430); }
