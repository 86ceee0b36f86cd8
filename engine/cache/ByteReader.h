#pragma once
#include <cstdint>
#include <cstring>
#include <string>

namespace engine {

// Reads back what ByteWriter wrote. Every read is bounded and says whether it could be
// made, so no file, however damaged, can make us read past its end.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}
  bool bytes(void* out, std::size_t size) {
    if (left() < size) return false;
    std::memcpy(out, at_, size);
    at_ += size;
    return true;
  }
  template <class T>
  bool value(T& v) {
    return bytes(&v, sizeof v);
  }
  bool text(std::string& s) {
    std::uint32_t size = 0;
    if (!value(size) || size > left()) return false;
    s.assign(reinterpret_cast<const char*>(at_), size);
    at_ += size;
    return true;
  }
  std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
  // Where the next read starts, for reading in place; skip() passes over what was read so.
  const std::uint8_t* here() const { return at_; }
  void skip(std::size_t size) { at_ += size < left() ? size : left(); }

 private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

}  // namespace engine
