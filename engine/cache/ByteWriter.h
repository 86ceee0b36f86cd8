#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Appends plain values to a byte buffer in this machine's own layout: the cache it serves is
// only ever read back on the machine that wrote it.
class ByteWriter {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), p, p + size);
  }
  template <class T>
  void value(T v) {
    bytes(&v, sizeof v);
  }
  // A length, then the characters.
  void text(std::string_view s) {
    value(static_cast<std::uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  std::vector<std::uint8_t>& data() { return out_; }

 private:
  std::vector<std::uint8_t> out_;
};

}  // namespace engine
