#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's persistent key-value store of integers and strings (progress, switches).
//
// A key holds either an integer or a string. Reading it as the other type gives the
// fallback, and writing the other type replaces the old value. Keys are any text, read
// from the game and possibly from outside; no implementation may treat them as code.
//
// Game code reaches the one store of the process through current(). The world installs
// the file-backed store at start-up; until something is installed, current() is an
// in-memory store, so tests and tools never need a file.
class KeyValueStore {
 public:
  KeyValueStore() = default;
  virtual ~KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The integer under `key`, or `fallback` when the key is absent or holds a string.
  int get_int(std::string_view key, int fallback = 0);
  // Stores an integer under `key`, replacing whatever the key held.
  void set_int(std::string_view key, int value);
  // The string under `key`, or `fallback` when the key is absent or holds an integer.
  std::string get_string(std::string_view key, std::string_view fallback = "");
  // Stores a string under `key`, replacing whatever the key held.
  void set_string(std::string_view key, std::string_view value);
  // Whether `key` holds a value of either type.
  bool has_key(std::string_view key);
  // Removes `key`; an absent key is no error.
  void delete_key(std::string_view key);
  // Removes every key.
  void delete_all();
  // A quiet moment (a scene change) to fold the write-ahead log; may do nothing.
  void checkpoint();
  // Runs `writes` so that everything they store is kept as one: all of it, or, when the
  // store cannot keep it or `writes` throws, none of it (the exception then passes on).
  // Returns whether it was kept. Inside another write_together the writes join the outer
  // group. Reads inside see the writes made so far.
  bool write_together(const std::function<void()>& writes);

  // The store of the process: the installed one, else a process-wide in-memory store.
  // The reference stays valid until the next install(); do not keep it across one.
  static KeyValueStore& current();
  // Makes `store` the store of the process and hands back the one it replaces (empty
  // when only the in-memory fallback was in use), so the installer can put it back.
  // Installing nothing returns current() to a fresh in-memory store.
  static std::unique_ptr<KeyValueStore> install(std::unique_ptr<KeyValueStore> store);

 protected:
  using Value = std::variant<int, std::string>;

  // The value under `key` when it holds a usable integer or string.
  virtual std::optional<Value> read(std::string_view key) = 0;
  // Whether `key` is present at all.
  virtual bool contains(std::string_view key) = 0;
  // Stores `value` under `key`, replacing any value of either type, durably at once.
  virtual void write(std::string_view key, const Value& value) = 0;
  virtual void remove(std::string_view key) = 0;
  virtual void remove_all() = 0;
  virtual void fold_log() {}
  // A group of writes: begun, then either kept or dropped. False from begin_group or
  // keep_group means the group could not be had or kept and is already dropped.
  virtual bool begin_group() = 0;
  virtual bool keep_group() = 0;
  virtual void drop_group() = 0;

 private:
  int group_depth_ = 0;
};

}  // namespace engine
