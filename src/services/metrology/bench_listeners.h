#pragma once
// The test bench's stream listeners: every frame on the serial link and
// every plain DLMS message is streamed at once as one reply whose comm_log
// holds the bytes as bare hex text. Reply is a bench reply with an optional
// comm_log member.
#include <grpcpp/support/sync_stream.h>

#include <cstdint>
#include <string>

#include "call/frame_text.h"
#include "dlms/client_params.h"
#include "phy/phy.h"

namespace qz {

template <typename Reply>
class PhyListenerGrpc : public sdk::phy::PhyListener {
 public:
  explicit PhyListenerGrpc(grpc::ServerWriterInterface<Reply>& writer) : writer_(writer) {}

  void on_rx(const std::uint8_t* bytes, std::uint32_t count) override {
    if (count == 0) return;
    Reply reply;
    reply.mutable_comm_log()->set_rx(tvx::phy::frame_hex_text(bytes, count));
    writer_.Write(reply);  // a client that has gone is seen through the cancellation hook
  }

  void on_tx(const std::uint8_t* bytes, std::uint32_t count) override {
    Reply reply;
    reply.mutable_comm_log()->set_tx(tvx::phy::frame_hex_text(bytes, count));
    writer_.Write(reply);
  }

 private:
  grpc::ServerWriterInterface<Reply>& writer_;
};

template <typename Reply>
class DlmsDataListenerGrpc : public sdk::dlms::DlmsDataListener {
 public:
  explicit DlmsDataListenerGrpc(grpc::ServerWriterInterface<Reply>& writer) : writer_(writer) {}

  void on_plain_tx(const std::uint8_t* bytes, std::size_t length) override {
    Reply reply;
    reply.mutable_comm_log()->set_original_tx(tvx::phy::frame_hex_text(bytes, static_cast<std::uint32_t>(length)));
    writer_.Write(reply);
  }

  void on_plain_rx(const std::uint8_t* bytes, std::size_t length) override {
    Reply reply;
    reply.mutable_comm_log()->set_original_rx(tvx::phy::frame_hex_text(bytes, static_cast<std::uint32_t>(length)));
    writer_.Write(reply);
  }

 private:
  grpc::ServerWriterInterface<Reply>& writer_;
};

}  // namespace qz
