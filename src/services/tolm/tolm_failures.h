#pragma once
// The Tolm family's catch list: which failure becomes which reason in the
// failure reply's standard response.
#include <exception>
#include <string>

#include "services/runner/outcome.h"

namespace tvx::tolm {

runner::Outcome classify_tolm(std::exception_ptr failure);

// The text with every byte sequence that is not valid UTF-8 replaced by
// U+FFFD, so that it can travel in a protobuf string.
std::string valid_utf8_text(const std::string& text);

}  // namespace tvx::tolm
