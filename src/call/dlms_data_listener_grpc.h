#pragma once
// Streams the plain DLMS APDUs of a call into its replies: each report is one
// reply whose standard response carries the hex text of the APDU.
#include <grpcpp/support/sync_stream.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "call/frame_text.h"
#include "dlms/client_params.h"

namespace tvx::services::dlms {

template <typename Reply>
class DlmsDataListenerGrpc : public sdk::dlms::DlmsDataListener {
 public:
  explicit DlmsDataListenerGrpc(grpc::ServerWriterInterface<Reply>& writer) : writer_(writer) {}

  // An empty APDU is reported too, with an empty text.
  void on_plain_tx(const std::uint8_t* bytes, std::size_t length) override {
    Reply reply;
    reply.mutable_std()->set_original_data_tx(text(bytes, length));
    writer_.Write(reply);  // a failed write means the client has gone; cancellation is seen elsewhere
  }

  void on_plain_rx(const std::uint8_t* bytes, std::size_t length) override {
    Reply reply;
    reply.mutable_std()->set_original_data_rx(text(bytes, length));
    writer_.Write(reply);
  }

 private:
  static std::string text(const std::uint8_t* bytes, std::size_t length) {
    const auto count = static_cast<std::uint32_t>(
        length > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max() : length);
    return tvx::phy::frame_hex_text(bytes, count);
  }

  grpc::ServerWriterInterface<Reply>& writer_;
};

}  // namespace tvx::services::dlms
