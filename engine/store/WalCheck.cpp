#include "engine/store/WalCheck.h"

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagicLittle = 0x377f0682;
constexpr std::uint32_t kMagicBig = 0x377f0683;
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t big_endian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::uint32_t little_endian(const unsigned char* p) {
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
         std::uint32_t{p[0]};
}

// The log's running checksum: pairs of 32-bit words in the byte order its magic names.
struct Checksum {
  bool big = false;
  std::uint32_t s1 = 0;
  std::uint32_t s2 = 0;

  void add(const unsigned char* data, std::size_t bytes) {
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
      const std::uint32_t a = big ? big_endian(data + i) : little_endian(data + i);
      const std::uint32_t b = big ? big_endian(data + i + 4) : little_endian(data + i + 4);
      s1 += a + s2;
      s2 += b + s1;
    }
  }
  bool matches(const unsigned char* stored) const {
    return big_endian(stored) == s1 && big_endian(stored + 4) == s2;
  }
};

WalDamage damage(std::uint64_t bad, std::uint64_t frames) {
  return {bad, frames,
          "frame " + std::to_string(bad) + " of " + std::to_string(frames) + " fails its check"};
}

bool valid_page_size(std::uint32_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::optional<WalDamage> check_wal(const std::filesystem::path& wal) {
  std::ifstream in(wal, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, kHeaderBytes> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(wal, ec);
  if (ec) return std::nullopt;

  const std::uint32_t magic = big_endian(header.data());
  const std::uint32_t page = big_endian(header.data() + 8);
  Checksum sum{magic == kMagicBig};
  sum.add(header.data(), 24);
  const bool header_ok = (magic == kMagicLittle || magic == kMagicBig) && valid_page_size(page) &&
                         sum.matches(header.data() + 24);
  if (!header_ok) {
    // Nothing after a bad header can be read, so whatever it holds goes.
    if (size <= kHeaderBytes) return std::nullopt;
    return WalDamage{0, 0, "its header is damaged"};
  }
  // A sound header of another version makes the open fail instead, which is said anyway.
  if (big_endian(header.data() + 4) != kVersion) return std::nullopt;

  const std::size_t frame_bytes = kFrameHeaderBytes + page;
  const std::uint64_t frames = (size - kHeaderBytes) / frame_bytes;
  std::vector<unsigned char> frame(frame_bytes);
  std::uint64_t bad = 0;
  for (std::uint64_t n = 1; n <= frames; ++n) {
    if (!in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame_bytes)))
      return std::nullopt;
    // Another salt marks frames written before the log last restarted, the usual end. The
    // salt is not part of the checksum, though, so a frame whose sum still follows on from
    // ours is one of ours with a damaged salt.
    const bool our_salt = std::memcmp(frame.data() + 8, header.data() + 16, 8) == 0;
    const bool commits = big_endian(frame.data() + 4) != 0;
    if (bad == 0) {
      Checksum next = sum;
      next.add(frame.data(), 8);
      next.add(frame.data() + kFrameHeaderBytes, page);
      const bool sums = big_endian(frame.data()) != 0 && next.matches(frame.data() + 16);
      if (our_salt && sums) {
        sum = next;
        continue;
      }
      bad = n;
      if (!our_salt && !sums) continue;
      if (commits) return damage(bad, frames);
      continue;
    }
    // Past the first bad frame: only a commit from there on was saved and is lost; a write
    // cut off before its commit never was.
    if (our_salt && commits) return damage(bad, frames);
  }
  return std::nullopt;
}

}  // namespace engine
