#include "dlms/stack_constants.h"

namespace sdk::stack_text {

const std::map<int, uint8_t>& load_profile_command_map() {
  static const std::map<int, uint8_t> map{{0, 0x52}, {1, 0x52}, {2, 0x52}};
  return map;
}

const std::string& format_for_divisor(uint32_t divisor) {
  switch (divisor) {
    case 1:
      return kFormat0;
    case 10:
      return kFormat1;
    case 1000:
      return kFormat3;
    case 3600:
    case 10000:
      return kFormat4;
    default:
      return kFormat2;
  }
}

}  // namespace sdk::stack_text

namespace sdk::dlms {

std::string identity_text(const std::string& text) { return text; }
void write_nothing(DlmsSerializer&) {}

}  // namespace sdk::dlms
