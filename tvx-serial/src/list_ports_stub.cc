#include "serial/serial.h"

namespace serial {
std::vector<PortInfo> list_ports() { return {}; }
}  // namespace serial
