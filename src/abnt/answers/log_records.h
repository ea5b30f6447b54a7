#pragma once
// Energy fault log (0x25) and configuration change log (0x28).
#include <cstdint>
#include <string>
#include <vector>

namespace sdk::abnt {

// Supply interruptions, one element per accepted (begin, end) pair.
struct Cmd25 {
  std::vector<std::string> begins;    // DD/MM/YYYY hh:mm:ss
  std::vector<std::string> ends;      // DD/MM/YYYY hh:mm:ss
  std::vector<uint32_t> durations_s;  // 0 when the end precedes the begin
};

struct ChangeLogEntry {
  std::string code;  // the command or sub-code, "{:02X}"
  int32_t kind = 0;
  std::string changer;  // change_origin_text of the reader number
  std::string time;     // hh:mm:ss
  std::string date;     // DD/MM/YYYY
};

struct Cmd28 {
  std::vector<ChangeLogEntry> abnt_changes;      // made by ABNT commands
  std::vector<ChangeLogEntry> extended_changes;  // made by extended (0x98) commands
};

}  // namespace sdk::abnt
