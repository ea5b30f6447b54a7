#pragma once
// The generic DLMS service apart from its gRPC surface: the client key, the
// client settings from a request, the command descriptor, the execution of
// one command or a batch on a kept client, the request text for the log, and
// the catch lists that turn failures into reason codes.
#include <exception>
#include <functional>
#include <string>

#include "call/phy_connection_settings.h"
#include "common/gateway_ssh.h"
#include "dlms/client/dlms_client.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/obis.h"
#include "protocols/dlms_service.pb.h"
#include "services/runner/outcome.h"

namespace tvx::dlms {

// The password an LLS association uses when the request carries none.
sdk::common::SecretText default_lls_password();

struct DlmsServiceSettings {
  sdk::common::SecretText default_lls_password = tvx::dlms::default_lls_password();
};

// "PORT" (serial, as the conversion normalised it), "ip:port" (TCP, UDP),
// "host:port" of the local PHY service; std::runtime_error for other kinds.
std::string make_client_key(const tvx::phy::PhyConnectionSettings& settings);

// The association settings of a request. Numbers that the settings keep in
// fewer bits (time-out, retries, addresses) are refused when they do not fit
// (DLMSErrorInvalidArgumentException), never cut.
sdk::dlms::DlmsClientSettings make_client_settings(const DlmsParamsProto& params);
// Public, management or reading client as the request's role says; the
// server address of mode E is the one byte 0x03; 522-byte fields.
sdk::dlms::HdlcParameters build_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings);
sdk::dlms::DlmsClientParams::LlsPassword lls_password_bytes(const sdk::common::SecretText& text);

// The COSEM address of a command, from its detailed or simple form.
sdk::dlms::CosemAttributeDescriptor parse_command_descriptor(const CommandParamsProto& command);

// Runs one command on a connected client; the answer's data as hex text.
std::string exec_to_hex(sdk::dlms::DlmsClient& client, const CommandParamsProto& command);

// DlmsClientCommand: connects when needed, runs the command and returns its
// text. A GET that fails is read once more after a reconnect; a SET or an
// ACTION is never sent again (it may have acted on the meter), nor is
// anything retried after the call was cancelled.
std::string run_client_command(sdk::dlms::DlmsClient& client, const CommandParamsProto& command);

// DlmsBatchCommand: connects when needed, runs each command in order and
// hands each result to `on_value` or, for a command that failed, its what()
// to `on_failure`; then disconnects. Cancellation ends the batch.
void exec_batch(sdk::dlms::DlmsClient& client, const google::protobuf::RepeatedPtrField<CommandParamsProto>& commands,
                const std::function<void(const std::string&)>& on_value,
                const std::function<void(const std::string&)>& on_failure);

// The request as compact JSON for the log, without the LLS password and the
// HLS keys; empty when it cannot be printed.
template <typename Request>
std::string request_log_text(const Request& request);

// A message as compact JSON with every field; empty when it cannot be printed.
std::string json_text(const google::protobuf::Message& message);

// The catch list of Connect, Command and Batch, and the shorter one of
// Disconnect.
runner::Outcome classify_dlms_command(std::exception_ptr failure);
runner::Outcome classify_dlms_disconnect(std::exception_ptr failure);

template <typename Request>
std::string request_log_text(const Request& request) {
  Request copy = request;
  copy.mutable_dlms_params()->clear_lls_key();
  copy.mutable_dlms_params()->clear_hls_keys();
  return json_text(copy);
}

}  // namespace tvx::dlms
