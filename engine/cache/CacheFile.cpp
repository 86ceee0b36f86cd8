/*
 * Stores named records in one checksummed file and finds where such files belong. save() lays out
 * the magic, the key, a record count, each record as name, 64-bit length and bytes, and last a
 * checksum of all before it; visit() reads the same order back, so a change to one needs the same
 * change in the other. The checksum and key are tested before the records are walked.
 * program_key() supplies a key that ties a file to one build of the program, and
 * file_for_this_program() gives no path when that key is empty.
 */
#include "engine/cache/CacheFile.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/cache/ByteReader.h"
#include "engine/cache/ByteWriter.h"
#include "engine/cache/MappedFile.h"

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace engine {
namespace {

constexpr char kMagic[8] = {'D', 'C', 'N', 'T', 'C', 'A', 'C', '1'};
// Far beyond anything we keep; more can only come from a damaged file.
constexpr std::uint32_t kMostRecords = 100000;

std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call.
  constexpr std::size_t kPiece = 1u << 30;
  // Each call carries on from the last crc, so 2.5 GiB takes three calls and gives the same result
  // as one pass.
  for (std::size_t at = 0; at < size; at += kPiece)
    crc = crc32(crc, data + at, static_cast<uInt>(std::min(kPiece, size - at)));
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

bool CacheFile::visit(const std::filesystem::path& file, std::string_view key,
                      const std::function<bool(const View&)>& take) {
  // The mapping is a temporary that lasts until this call returns, which is why the views must not
  // be kept.
  return visit(MappedFile(file), key, take);
}

bool CacheFile::visit(const MappedFile& mapped, std::string_view key,
                      const std::function<bool(const View&)>& take) {
  const std::uint8_t* data = mapped.data();
  const std::size_t size = mapped.size();
  // A file that could not be mapped has size 0 and null data and stops here, before the compare
  // reads it and before the subtraction below could wrap.
  if (size < sizeof kMagic + sizeof(std::uint32_t)) return false;
  if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return false;
  const std::size_t body = size - sizeof(std::uint32_t);
  std::uint32_t stored = 0;
  std::memcpy(&stored, data + body, sizeof stored);
  if (checksum(data, body) != stored) return false;

  // The reader covers only what lies between the magic and the checksum, so no record can run into
  // the checksum.
  ByteReader in(data + sizeof kMagic, body - sizeof kMagic);
  std::string file_key;
  std::uint32_t count = 0;
  // The count is limited before it sizes the vector below.
  if (!in.text(file_key) || file_key != key || !in.value(count) || count > kMostRecords)
    return false;
  // Every record is checked before any is handed over, so nothing half-read is taken.
  std::vector<View> views(count);
  for (View& v : views) {
    std::uint64_t length = 0;
    // The length is compared while still 64 bits wide, before it is narrowed to size_t.
    if (!in.text(v.name) || !in.value(length) || length > in.left()) return false;
    v.bytes = in.here();
    v.size = static_cast<std::size_t>(length);
    in.skip(v.size);
  }
  // Bytes left over mean the count and the contents disagree, so the file is refused.
  if (in.left() != 0) return false;
  // Records before a refused one have already been handed over, so a caller must discard what it
  // gathered when the result is false.
  for (const View& v : views)
    if (!take(v)) return false;
  return true;
}

bool CacheFile::save(const std::filesystem::path& file, std::string_view key,
                     const std::vector<Record>& records) {
  ByteWriter out;
  out.bytes(kMagic, sizeof kMagic);
  out.text(key);
  out.value(static_cast<std::uint32_t>(records.size()));
  for (const Record& r : records) {
    out.text(r.name);
    out.value(static_cast<std::uint64_t>(r.bytes.size()));
    out.bytes(r.bytes.data(), r.bytes.size());
  }
  out.value(checksum(out.data().data(), out.data().size()));
  std::error_code ec;
  // An error here is not looked at: if the folder is still missing, the temporary file cannot be
  // opened and the flush test below returns false.
  std::filesystem::create_directories(file.parent_path(), ec);
  // Two copies of the game starting together each write their own file; the last rename wins.
  std::filesystem::path temporary = file;
  // The temporary file lies beside the final one, so the rename stays within one folder and
  // replaces the old file in a single step.
  temporary += ".new" + std::to_string(getpid());
  {
    std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data().data()),
            static_cast<std::streamsize>(out.data().size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers those as
    // well as the flush.
    if (!f.flush()) {
      f.close();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

std::optional<std::filesystem::path> CacheFile::directory() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
    const std::filesystem::path p(xdg);
    // A relative path falls through to HOME, as it would name a different folder for each working
    // directory.
    if (p.is_absolute()) return p / "decant";
  }
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "decant";
  return std::nullopt;
}

std::string CacheFile::program_key() {
  std::string key;
#if defined(__linux__)
  // The linker's build id is a hash of the whole program, art code and colours included.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        auto& found = *static_cast<std::string*>(out);
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& ph = info->dlpi_phdr[i];
          if (ph.p_type != PT_NOTE) continue;
          const auto* at = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + ph.p_vaddr);
          const auto* end = at + ph.p_memsz;
          // Notes lie one after another, each a header, a name and a descriptor, the last two
          // padded to 4 bytes: a name of 5 bytes takes up 8.
          while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const auto* name = at + sizeof(ElfW(Nhdr));
            const auto* desc = name + ((note->n_namesz + 3) & ~3u);
            // The name's size of 4 counts the zero that ends "GNU".
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0 && desc + note->n_descsz <= end) {
              static constexpr char kHex[] = "0123456789abcdef";
              for (std::uint32_t b = 0; b < note->n_descsz; ++b) {
                // The high half of each byte comes first, so 0xa7 becomes "a7" and a 20-byte id
                // gives 40 characters.
                found += kHex[desc[b] >> 4];
                found += kHex[desc[b] & 15];
              }
              // Any value but zero ends dl_iterate_phdr's walk.
              return 1;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
          }
        }
        // Only the program itself, the first object listed, speaks for the art.
        return 1;
      },
      &key);
#endif
  return key;
}

std::optional<std::filesystem::path> CacheFile::file_for_this_program(std::string_view name) {
  const auto dir = directory();
  // Without a build id, different builds would share the empty key and read each other's files.
  if (!dir || program_key().empty()) return std::nullopt;
  return *dir / name;
}

}  // namespace engine
