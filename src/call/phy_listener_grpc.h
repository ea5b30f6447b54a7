#pragma once
// Listeners that stream each frame of a call into the call's replies at once.
// Reply is a family's reply message: its `std` member holds the family's
// standard response, whose `resp` one-of has `data_rx` and `data_tx`.
#include <grpcpp/support/sync_stream.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "call/frame_text.h"
#include "phy/phy.h"
#include "server/log/logger.h"
#include "utils/date_time_text.h"

namespace tvx::phy {

template <typename Reply>
class PhyListenerGrpc : public sdk::phy::PhyListener {
 public:
  PhyListenerGrpc(grpc::ServerWriterInterface<Reply>& writer, std::string protocol)
      : writer_(writer), protocol_(std::move(protocol)) {}

  void on_rx(const std::uint8_t* bytes, std::uint32_t count) override {
    if (count == 0) return;
    Reply reply;
    fill(*reply.mutable_std()->mutable_data_rx(), bytes, count);
    // A failed write means the client has gone; cancellation is seen by the
    // transport through the callbacks, so the result is not needed here.
    writer_.Write(reply);
  }

  void on_tx(const std::uint8_t* bytes, std::uint32_t count) override {
    if (count == 0) return;
    Reply reply;
    fill(*reply.mutable_std()->mutable_data_tx(), bytes, count);
    writer_.Write(reply);
  }

 private:
  template <typename Data>
  void fill(Data& data, const std::uint8_t* bytes, std::uint32_t count) const {
    data.set_protocol(protocol_);
    data.set_timestamp(sdk::utils::current_time_text());
    data.set_data(frame_hex_text(bytes, count));
  }

  grpc::ServerWriterInterface<Reply>& writer_;
  std::string protocol_;
};

// The listener a handler hands its transport: frames streamed back when the
// request asked for them, nothing otherwise.
template <typename Reply>
std::shared_ptr<sdk::phy::PhyListener> make_phy_listener(grpc::ServerWriterInterface<Reply>& writer,
                                                         bool send_callbacks, const std::string& protocol) {
  if (send_callbacks) return std::make_shared<PhyListenerGrpc<Reply>>(writer, protocol);
  return std::make_shared<sdk::phy::PhyListenerEmpty>();
}

// Streams like PhyListenerGrpc and also logs each frame under a connection key.
// The streamed reply carries the frame as it is; the logged line hides the
// password of an AARQ and every run of the call's secrets (FrameSecretMask).
template <typename Reply>
class PhyListenerLogGrpc : public PhyListenerGrpc<Reply> {
 public:
  PhyListenerLogGrpc(grpc::ServerWriterInterface<Reply>& writer, std::string protocol, std::string connection_key,
                     tvx::Logger& logger = tvx::Logger::instance(), std::vector<std::vector<std::uint8_t>> secrets = {})
      : PhyListenerGrpc<Reply>(writer, std::move(protocol)),
        connection_key_(std::move(connection_key)),
        logger_(logger),
        rx_mask_(secrets),
        tx_mask_(std::move(secrets)) {}

  void on_rx(const std::uint8_t* bytes, std::uint32_t count) override {
    PhyListenerGrpc<Reply>::on_rx(bytes, count);
    if (count == 0) return;
    logger_.log(tvx::LogLevel::Info, "RX: [{}] {:s}", connection_key_, rx_mask_.text_for_log(bytes, count));
  }

  void on_tx(const std::uint8_t* bytes, std::uint32_t count) override {
    PhyListenerGrpc<Reply>::on_tx(bytes, count);
    if (count == 0) return;
    logger_.log(tvx::LogLevel::Info, "TX: [{}] {:s}", connection_key_, tx_mask_.text_for_log(bytes, count));
  }

 private:
  std::string connection_key_;
  tvx::Logger& logger_;
  FrameSecretMask rx_mask_;
  FrameSecretMask tx_mask_;
};

}  // namespace tvx::phy

namespace sdk::phy {

// Streams nothing; logs every frame, empty ones included, under a connection
// key, with the password of an AARQ hidden (frame_hex_text_for_log).
class PhyListenerLogEmpty : public PhyListener {
 public:
  explicit PhyListenerLogEmpty(std::string connection_key, tvx::Logger& logger = tvx::Logger::instance(),
                               std::vector<std::vector<std::uint8_t>> secrets = {})
      : connection_key_(std::move(connection_key)), logger_(logger), rx_mask_(secrets), tx_mask_(std::move(secrets)) {}

  void on_rx(const std::uint8_t* bytes, std::uint32_t count) override {
    logger_.log(tvx::LogLevel::Info, "RX: [{}] {:s}", connection_key_, rx_mask_.text_for_log(bytes, count));
  }

  void on_tx(const std::uint8_t* bytes, std::uint32_t count) override {
    logger_.log(tvx::LogLevel::Info, "TX: [{}] {:s}", connection_key_, tx_mask_.text_for_log(bytes, count));
  }

 private:
  std::string connection_key_;
  tvx::Logger& logger_;
  tvx::phy::FrameSecretMask rx_mask_;
  tvx::phy::FrameSecretMask tx_mask_;
};

}  // namespace sdk::phy
