#pragma once
// Streams a load-profile reading into the call's replies: the channel list
// once, then pages of `entries_per_page` rows with progress counters, the
// rest of the rows when the reading ends.
#include <grpcpp/support/sync_stream.h>

#include <fmt/format.h>
#include <cstdint>

#include "common/value_unity.h"
#include "common/water_meter_codes.h"
#include "controller/residential_water_meter/load_profile_buffer.h"
#include "residential_water_meter/commands/get_load_profile_reading.pb.h"
#include "residential_water_meter/models/load_profile_parameters.pb.h"

namespace tvx::controller::residential_water_meter {

namespace rwm = tvx::residential_water_meter;

template <typename Reply>
class LoadProfileListenerGrpc : public rwm::ILoadProfileListener {
 public:
  LoadProfileListenerGrpc(grpc::ServerWriterInterface<Reply>& writer, std::uint16_t entries_per_page)
      : writer_(writer), entries_per_page_(entries_per_page) {}
  LoadProfileListenerGrpc(const LoadProfileListenerGrpc&) = delete;
  LoadProfileListenerGrpc& operator=(const LoadProfileListenerGrpc&) = delete;

  void on_capture_objects(const std::vector<rwm::CaptureObject>& objects) override {
    Reply reply;
    std::uint32_t channel = 0;
    for (const rwm::CaptureObject& object : objects) {
      auto* ctx = reply.mutable_capture_object()->add_data();
      ctx->set_magnitude(static_cast<rwm::WaterMeterChannelMagnitudesProto>(
          sdk::common::water_channel_code_to_magnitude(object.code)));
      ctx->set_id(fmt::format("{:02X}", object.code));
      ctx->set_unit(sdk::common::unit_to_value_unity_proto(object.unit));
      ctx->set_channel_number(++channel);
    }
    writer_.Write(reply);
  }

  void on_block_count(std::uint16_t count) override {
    total_blocks_ = count;
    current_block_ = 0;
    total_data_page_ =
        entries_per_page_ == 0
            ? std::uint16_t{0}
            : static_cast<std::uint16_t>((std::uint32_t{count} + entries_per_page_ - 1) / entries_per_page_);
    current_data_page_ = 0;
  }

  void on_block_read() override { ++current_block_; }

  void on_entries(rwm::EntryQueue& queue, bool flush) override {
    const std::size_t count = queue.size();
    if (count == 0 || (count < entries_per_page_ && !flush)) return;
    const std::size_t n = flush ? count : entries_per_page_;
    Reply reply;
    auto* buffer = reply.mutable_buffer();
    for (std::size_t i = 0; i < n; ++i) {
      auto* row = buffer->add_data();
      std::uint32_t channel = 0;
      for (const std::string& text : queue.front()) {
        auto* value = row->add_values();
        value->set_channel_number(++channel);
        value->set_value(text);
      }
      queue.pop_front();
    }
    auto* progress = buffer->mutable_progress();
    progress->set_current_block(current_block_);
    progress->set_total_blocks(total_blocks_);
    progress->set_current_data_page(++current_data_page_);
    progress->set_total_data_page(total_data_page_);
    writer_.Write(reply);
  }

 private:
  grpc::ServerWriterInterface<Reply>& writer_;
  std::uint16_t entries_per_page_;
  std::uint16_t current_block_ = 0;
  std::uint16_t total_blocks_ = 0;
  std::uint16_t current_data_page_ = 0;
  std::uint16_t total_data_page_ = 0;
};

}  // namespace tvx::controller::residential_water_meter
