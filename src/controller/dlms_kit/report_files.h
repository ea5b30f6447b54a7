#pragma once
// Report files the DLMS families write at a path a request names (the
// meter-information report): the JSON text with four blanks of indentation,
// characters beyond ASCII as UTF-8, one line end at the end. The text goes to
// a temporary file in the same folder that is renamed into place, so a
// failed save never leaves half a file and never destroys the previous one.
#include <string>

#include <nlohmann/json.hpp>

#include "utils/file_in_place.h"

namespace tvx::dlms_kit {

// The document as the report file holds it; invalid UTF-8 in a text raises
// nlohmann::json::type_error.
std::string report_file_text(const nlohmann::json& document);

// The family's own failure when the file cannot be saved.
template <typename Failure>
void save_report_file(const nlohmann::json& document, const std::string& path) {
  if (!sdk::utils::write_file_in_place(path, report_file_text(document))) throw Failure();
}

}  // namespace tvx::dlms_kit
