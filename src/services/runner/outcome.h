#pragma once
// What a family's catch list makes of a failure, as data: the runner, not
// the family, turns it into the streamed failure reply or the call's status.
#include <exception>
#include <string>

#include <grpcpp/support/status_code_enum.h>

namespace google::protobuf {
class Message;
}

namespace tvx::runner {

struct Outcome {
  enum class Kind {
    reply,   // stream one failure reply, end the call with status OK
    status,  // end the call with status_code and status_message, no reply
  };
  Kind kind = Kind::status;

  // Kind::reply.  Members are paths of field names from the reply, such as
  // "std.selvanto_exception.result"; the code goes into an enum or integer
  // field, the message (when message_field is set) into a text field.
  const char* code_field = nullptr;
  int code = 0;
  const char* message_field = nullptr;
  std::string message;

  // Also write the failure to the log (a family's catch-all row).
  bool log = false;
  // Print `message` as one line on standard output once the reply is
  // written (a family whose catch-all row reports on the console).
  bool print_after_reply = false;

  // Kind::status.
  grpc::StatusCode status_code = grpc::StatusCode::UNKNOWN;
  std::string status_message;
};

// One failure reply member set to a code.
Outcome reply_code(const char* code_field, int code);
// The same with a text member, typically the failure's what().
Outcome reply_code_with_text(const char* code_field, int code, const char* message_field, std::string message);
// What a synchronous gRPC handler that let the failure escape would end with:
// UNKNOWN, "Unexpected error in RPC handling".
Outcome unexpected_error();

// A family's catch list: one non-template function that rethrows `failure`
// inside one try and returns what its ordered catch clauses say.
using Classifier = Outcome (*)(std::exception_ptr failure);

// Writes the outcome's code (and text) into the reply by field path; a path
// that names no such field raises std::logic_error (a family table fault).
void fill_failure(google::protobuf::Message& reply, const Outcome& outcome);

}  // namespace tvx::runner
