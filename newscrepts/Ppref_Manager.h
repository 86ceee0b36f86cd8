#pragma once
#include <cstdint>
#include <string>

// The player's stored values, reached through the store of the process. Booleans are kept as
// the integers 1 and 0.
class Ppref_Manager {
 public:
  Ppref_Manager() = delete;

  static void SetString(const std::string& k, const std::string& v);
  // The string under `key1`, or `def1` when absent.
  static std::string GetString(const std::string& key1, const std::string& def1);
  static void SetInt(const std::string& k, std::int32_t v);
  // The integer under `k`, or `dVal` when absent.
  static std::int32_t GetInt(const std::string& k, std::int32_t dVal);
  // Deletes every stored key.
  static void Clear();
  static bool HasKey(const std::string& key1);
  // True only when the key holds 1 (or is absent and `def1` is true): 2 and -1 read as false.
  static bool GetBool(const std::string& key1, bool def1);
  // Stores 1 for true, 0 for false.
  static void SetBool(const std::string& key1, bool val1);
};
