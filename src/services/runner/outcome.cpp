#include "services/runner/outcome.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace tvx::runner {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

[[noreturn]] void no_such_member(const Message& reply, std::string_view path) {
  throw std::logic_error("reply " + reply.GetDescriptor()->full_name() + " has no member " + std::string(path));
}

// The message that holds the last name of `path`, created on the way (a
// one-of member becomes the set member), and that last field.
std::pair<Message*, const FieldDescriptor*> member(Message& reply, std::string_view path) {
  Message* message = &reply;
  for (;;) {
    const auto dot = path.find('.');
    const std::string name(path.substr(0, dot));
    const FieldDescriptor* field = message->GetDescriptor()->FindFieldByName(name);
    if (field == nullptr || field->is_repeated()) no_such_member(reply, path);
    if (dot == std::string_view::npos) return {message, field};
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) no_such_member(reply, path);
    message = message->GetReflection()->MutableMessage(message, field);
    path.remove_prefix(dot + 1);
  }
}

void set_code(Message& reply, const char* path, int code) {
  const auto [message, field] = member(reply, path);
  const auto* reflection = message->GetReflection();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_ENUM:
      reflection->SetEnumValue(message, field, code);
      return;
    case FieldDescriptor::CPPTYPE_INT32:
      reflection->SetInt32(message, field, code);
      return;
    case FieldDescriptor::CPPTYPE_UINT32:
      reflection->SetUInt32(message, field, static_cast<std::uint32_t>(code));
      return;
    case FieldDescriptor::CPPTYPE_INT64:
      reflection->SetInt64(message, field, code);
      return;
    default:
      no_such_member(reply, path);
  }
}

void set_text(Message& reply, const char* path, const std::string& text) {
  const auto [message, field] = member(reply, path);
  if (field->cpp_type() != FieldDescriptor::CPPTYPE_STRING) no_such_member(reply, path);
  message->GetReflection()->SetString(message, field, text);
}

}  // namespace

Outcome reply_code(const char* code_field, int code) {
  Outcome outcome;
  outcome.kind = Outcome::Kind::reply;
  outcome.code_field = code_field;
  outcome.code = code;
  return outcome;
}

Outcome reply_code_with_text(const char* code_field, int code, const char* message_field, std::string message) {
  Outcome outcome = reply_code(code_field, code);
  outcome.message_field = message_field;
  outcome.message = std::move(message);
  return outcome;
}

Outcome unexpected_error() {
  Outcome outcome;
  outcome.kind = Outcome::Kind::status;
  outcome.status_code = grpc::StatusCode::UNKNOWN;
  outcome.status_message = "Unexpected error in RPC handling";
  return outcome;
}

void fill_failure(Message& reply, const Outcome& outcome) {
  if (outcome.code_field != nullptr) set_code(reply, outcome.code_field, outcome.code);
  if (outcome.message_field != nullptr) set_text(reply, outcome.message_field, outcome.message);
}

}  // namespace tvx::runner
