#pragma once
// The Selvanto NG catch list and the failure reply it describes.
#include <exception>

#include "services/runner/outcome.h"

namespace google::protobuf {
class Message;
}

namespace tvx::selvanto_ng {

// Transport, DLMS, HDLC, the two empty-log failures, the family's reasoned
// failure, then any standard exception (logged, result 0 with its text).
runner::Outcome classify_selvanto_ng(std::exception_ptr failure);

// Writes the outcome into the reply's std member; the family's reasoned
// failure also carries the advice texts "Problema no servico" and
// "Corrija o erro".
void fill_selvanto_ng_failure(google::protobuf::Message& reply, const runner::Outcome& outcome);

}  // namespace tvx::selvanto_ng
