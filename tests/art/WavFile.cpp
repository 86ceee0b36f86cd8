/*
 * Writes a 44-byte WAV header followed by the interleaved samples, each number little-endian and
 * straight to the stream.
 */
#include "tests/art/WavFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace arttest {

namespace {

void put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

void write_wav(const std::string& path, const engine::SoundSamples& clip) {
  const auto data_bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const auto channels = static_cast<std::uint32_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 bytes of form type, 24 of format chunk, 8 of data header,
  // then the samples.
  put(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, channels, 2);
  put(out, rate, 4);
  // Bytes per second: 44100 Hz stereo gives 176400.
  put(out, rate * channels * 2, 4);
  put(out, channels * 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, data_bytes, 4);
  for (std::int16_t s : clip.samples) put(out, static_cast<std::uint16_t>(s), 2);
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace arttest
