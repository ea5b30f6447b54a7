#pragma once
// Streams a special command's register reading into the call's replies: the
// capture objects once all have arrived, then the rows a page at a time.
// One design for both families that have special commands; Base is the
// family's special-command listener of the DLMS layer.
//
// Reply is the family's reply message with members `header`, `capture_object`
// (repeated `data` of {magnitude, unit, channel_number}) and `buffer`
// (`progress` page context, rows appended by the family's row filler).
#include <grpcpp/support/sync_stream.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "common/value_unity.h"
#include "dlms/special_cmd/special_cmd_listener.h"

namespace tvx::call {

template <typename Base, typename Reply, typename Co, typename DataCoP>
class SpecialCmdListenerGrpcT : public Base {
 public:
  using Columns = std::vector<sdk::dlms::special_cmd::CaptureObjCtx>;
  using Row = sdk::dlms::special_cmd::Row;
  using Rows = sdk::dlms::special_cmd::Rows;
  using MagnitudeTable = std::map<Co, DataCoP>;
  using MagnitudeSource = std::function<const MagnitudeTable&()>;
  using RowFiller = std::function<void(Reply&, const Columns&, const Row&)>;
  using HeaderFiller = std::function<void(Reply&)>;

  SpecialCmdListenerGrpcT(grpc::ServerWriterInterface<Reply>& writer, Columns* columns, Rows* rows,
                          const HeaderFiller& header, std::uint32_t page_size, MagnitudeSource magnitudes,
                          DataCoP default_magnitude, RowFiller row_filler, bool send_header)
      : Base(columns, rows),
        writer_(writer),
        magnitudes_(std::move(magnitudes)),
        default_magnitude_(default_magnitude),
        row_filler_(std::move(row_filler)),
        page_size_(page_size == 0 ? 1 : page_size) {
    if (send_header) {
      Reply reply;
      header(reply);
      writer_.Write(reply);
    }
  }

  bool on_data(sdk::dlms::ReplyBlocks& blocks) override {
    const bool complete = Base::on_data(blocks);
    if (this->mode == sdk::dlms::special_cmd::kModeCaptureObjects) {
      send_capture_objects_when_complete();
    } else if (this->mode == sdk::dlms::special_cmd::kModeBuffer) {
      if (this->rows().size() >= page_size_ || this->is_finished()) flush();
    }
    return complete;
  }

  // The client marks the reading finished after its last block: the rows of
  // a last, short page go out then, never left behind in the queue.
  void set_finished(bool finished) override {
    Base::set_finished(finished);
    if (finished && this->mode == sdk::dlms::special_cmd::kModeBuffer) flush();
  }

  void flush() override {
    Rows& queue = this->rows();
    const std::size_t queued = queue.size();
    if (queued == 0) return;
    const std::size_t per_reply = this->is_finished() ? queued : page_size_;
    const std::size_t replies = queued / per_reply;
    for (std::size_t r = 0; r < replies; ++r) {
      Reply reply;
      for (std::size_t i = 0; i < per_reply; ++i) {
        row_filler_(reply, this->columns(), queue.front());
        queue.pop_front();
        ++rows_sent_;
      }
      fill_progress(*reply.mutable_buffer()->mutable_progress());
      writer_.Write(reply);
    }
  }

  std::uint32_t rows_sent() const { return rows_sent_; }
  std::uint32_t pages_sent() const { return pages_sent_; }

 private:
  void send_capture_objects_when_complete() {
    const Columns& columns = this->columns();
    if (capture_objects_sent_ || columns.empty() || columns.size() != this->entries()) return;
    capture_objects_sent_ = true;
    const MagnitudeTable& table = magnitudes_();
    Reply reply;
    auto& objects = *reply.mutable_capture_object();
    std::uint32_t channel = 0;
    for (const auto& column : columns) {
      auto& entry = *objects.add_data();
      const auto found = table.find(static_cast<Co>(column.id));
      entry.set_magnitude(found == table.end() ? default_magnitude_ : found->second);
      entry.set_unit(sdk::common::unit_to_value_unity_proto(column.unit));
      entry.set_channel_number(++channel);
    }
    writer_.Write(reply);
  }

  template <typename Page>
  void fill_progress(Page& progress) {
    const std::uint32_t announced = this->entries();
    progress.set_current_block(rows_sent_);
    progress.set_total_blocks(announced);
    progress.set_current_data_page(++pages_sent_);
    progress.set_total_data_page((announced + page_size_ - 1) / page_size_);
  }

  grpc::ServerWriterInterface<Reply>& writer_;
  MagnitudeSource magnitudes_;
  DataCoP default_magnitude_;
  RowFiller row_filler_;
  std::uint32_t page_size_;
  std::uint32_t rows_sent_ = 0;
  std::uint32_t pages_sent_ = 0;
  bool capture_objects_sent_ = false;
};

}  // namespace tvx::call

namespace tvx::services {
// Jvx 330 event registers.
template <typename Reply, typename Co, typename DataCoP>
using SpecialCmdListenerGrpc = call::SpecialCmdListenerGrpcT<sdk::jvx::SpecialCmdListener, Reply, Co, DataCoP>;
}  // namespace tvx::services

namespace tvx::selvanto_ng {
// Selvanto NG billing, load-profile, event and voltage-interruption registers.
template <typename Reply, typename Co, typename DataCoP>
using SpecialCmdListenerGrpc = call::SpecialCmdListenerGrpcT<sdk::selvanto_ng::SpecialCmdListener, Reply, Co, DataCoP>;
}  // namespace tvx::selvanto_ng
