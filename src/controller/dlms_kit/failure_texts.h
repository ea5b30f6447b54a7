#pragma once
// What a family's handler needs to know of a failure before it reports it:
// whether the transport failed (such a failure ends the call with its own
// reason and is never dropped by a guarded read), and the failure's text in
// a form every reply can carry.
#include <exception>
#include <string>
#include <string_view>

namespace tvx::dlms_kit {

// True for every transport class: time-out, open error, cancellation, the
// TCP classes, an unknown or invalid transport setting.
bool is_transport_failure(const std::exception& failure);

// The text as valid UTF-8: every byte that does not start a well-formed
// sequence becomes U+FFFD, so a protobuf string field always serialises.
std::string reply_safe_text(std::string_view text);

}  // namespace tvx::dlms_kit
