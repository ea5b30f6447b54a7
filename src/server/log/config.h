#pragma once

// The server's configuration file: an INI dialect of our own holding the log
// settings.  Read once at start-up by the log's initialisation.

#include <filesystem>
#include <string>
#include <unordered_map>

namespace tvx {

inline constexpr const char* kConfigFileName = "config.ini";
// Written when the file is absent: a fresh installation logs nothing.
inline constexpr const char* kDefaultConfigContent =
    "[Log]\n"
    "enabled = false\n"
    "file = tarvex_sdk\n";
inline constexpr const char* kLogEnabledKey = "Log.enabled";
inline constexpr const char* kLogFileKey = "Log.file";
inline constexpr const char* kDefaultLogFile = "tarvex_sdk";
// The HLS secret of DLMS mechanisms 2 to 4 (32 hexadecimal digits; no default).
inline constexpr const char* kDlmsHlsSecretKey = "Dlms.hls_secret";
inline constexpr const char* kTolmNgFallbackHlsSecretKey = "Dlms.tolm_ng_fallback_hls_secret";
inline constexpr const char* kTolmNgFallbackEkKey = "Dlms.tolm_ng_fallback_ek";
// Invocation counters of ciphered DLMS associations, beside the configuration.
inline constexpr const char* kDlmsCounterStateFileName = "dlms_counters.state";

// Removes " \t\n\r\v\f" from both ends (the C locale's white space).
void trim_in_place(std::string& text);

// Entries keyed "<section>.<key>", compared exactly (with case).
class IniConfig {
 public:
  // False when the file cannot be opened or read; true otherwise, also for
  // an empty file.  Replaces whatever was loaded before.
  bool load(const std::filesystem::path& path);

  // The stored value (possibly empty), or default_value when the key is absent.
  std::string get(const std::string& key, const std::string& default_value) const;

  // default_value when the key is absent or empty; otherwise true exactly for
  // "1", "true", "yes" or "on" in any case.
  bool get_bool(const std::string& key, bool default_value) const;

 private:
  void parse_line(std::string line, std::string& section);

  std::unordered_map<std::string, std::string> values_;
};

struct LogSettings {
  bool enabled = false;
  std::string file;
};

// Creates the file with kDefaultConfigContent when absent, then reads the log
// settings from it.  A file that cannot be checked, created or read turns
// logging off.
LogSettings load_log_settings(const std::filesystem::path& config_path);

}  // namespace tvx
