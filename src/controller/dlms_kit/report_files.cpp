#include "controller/dlms_kit/report_files.h"

namespace tvx::dlms_kit {

std::string report_file_text(const nlohmann::json& document) {
  return document.dump(4, ' ', false, nlohmann::json::error_handler_t::strict) + "\n";
}

}  // namespace tvx::dlms_kit
