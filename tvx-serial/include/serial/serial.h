#pragma once
// Placeholder until the serial library lands: enumeration only.
#include <string>
#include <vector>

namespace serial {

struct PortInfo {
  std::string port;
  std::string description;
  std::string hardware_id;
};

std::vector<PortInfo> list_ports();

}  // namespace serial
