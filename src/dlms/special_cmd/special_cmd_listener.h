#pragma once
// Special commands: a profile's capture objects (attribute 3) and then its
// buffer (attribute 2) read over one listener that turns each buffer value
// into its display text by its column's property row, while blocks arrive.
// One design, two families (Jvx 330 and Selvanto NG): the family traits below
// give the tables and the exception classes.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dlms/classes/handed_on_count.h"
#include "dlms/client/dlms_client.h"
#include "dlms/dlms_exception.h"
#include "dlms/obis.h"
#include "dlms/parser.h"
#include "dlms/tables/jvx_exceptions.h"
#include "dlms/tables/property_rows.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace sdk::dlms::special_cmd {

// One column: the property row's command id and that row's unit code.
struct CaptureObjCtx {
  int32_t id = 0;
  int32_t unit = 0;
  bool operator==(const CaptureObjCtx& o) const { return id == o.id && unit == o.unit; }
};

using Row = std::vector<std::string>;
using Rows = std::deque<Row>;

struct SpecialCmdCtx {
  int32_t capture_objects_id;
  int32_t buffer_id;
  uint8_t flag;  // carried, not used by the runner
};

inline constexpr int32_t kModeBuffer = 0;
inline constexpr int32_t kModeCaptureObjects = 1;
// Calls in a row that may bring no complete buffer row before the read is
// given up as a lost block.
inline constexpr uint32_t kMaxCallsWithoutRow = 10;

// Display text of a value text by its property row: unit 17 a date-time from
// hex, 23 a clock-status byte, 38 the row's converter; otherwise divided by a
// divisor of 10, 100 or 1000 (exact decimal digits), else unchanged.
std::string display_text_of(int32_t unit, int32_t divisor, const std::string& text,
                            const std::string& converted_for_unit38);

struct JvxFamily {
  using NoValuesInBuffer = jvx::NoValuesInBuffer;
  using NoValuesInCaptureObject = jvx::NoValuesInCaptureObject;
  static constexpr int32_t kUnknownId = jvx::kUnknownJvxCommandId;
  static int32_t command_id_of(const cosem::LnDescriptorCtx& a) { return jvx::command_id_of(a); }
  static cosem::LnDescriptorCtx descriptor_of(int32_t id) { return jvx::descriptor_of(id); }
  static int32_t unit_of(int32_t id) { return jvx::find_property_row(id).unit; }
  static std::string display_text(int32_t id, const std::string& text);
  static const std::map<int32_t, SpecialCmdCtx>& special_commands();
};

struct SelvantoNgFamily {
  using NoValuesInBuffer = selvanto_ng::SelvantoNgErrorNoValuesInBuffer;
  using NoValuesInCaptureObject = selvanto_ng::SelvantoNgErrorNoValuesInCaptureObject;
  static constexpr int32_t kUnknownId = selvanto_ng::kUnknownSelvantoNgCommandId;
  static int32_t command_id_of(const cosem::LnDescriptorCtx& a) { return selvanto_ng::command_id_of(a); }
  static cosem::LnDescriptorCtx descriptor_of(int32_t id) { return selvanto_ng::descriptor_of(id); }
  static int32_t unit_of(int32_t id) { return selvanto_ng::find_property_row(id).unit; }
  static std::string display_text(int32_t id, const std::string& text);
  static const std::map<int32_t, SpecialCmdCtx>& special_commands();
};

// The request descriptor of a table address; an empty or malformed logical
// name raises the OBIS errors (DLMSErrorOBISMustHave6BytesException) first.
CosemAttributeDescriptor request_descriptor(const cosem::LnDescriptorCtx& address);

template <typename Family>
class SpecialCmdListenerCore : public virtual DlmsClientListener {
 public:
  SpecialCmdListenerCore(std::vector<CaptureObjCtx>* columns, Rows* rows) : columns_(columns), rows_(rows) {
    started_ = true;  // the first buffer response starts a fresh parser
  }

  // Emits what has been collected; the family listeners override it.
  virtual void flush() {}

  // The client's blocks join the listener's own queue, which the parser
  // shares, so that nothing refers to the client's queue between calls.
  bool on_data(ReplyBlocks& blocks) override {
    for (auto& block : blocks) queue_->push_back(std::move(block));
    blocks.clear();
    if (mode == kModeBuffer) return on_buffer_block(*queue_);
    if (mode == kModeCaptureObjects) return on_capture_objects_block(*queue_);
    return true;
  }

  // The client sent the GET of the current mode again after a reconnect: its
  // reply is parsed afresh, and the columns or rows already handed on are
  // decoded again but not handed on a second time.
  void restart() override {
    queue_->clear();  // the blocks of the aborted reply
    if (mode == kModeCaptureObjects) {
      columns_handed_on_.resume();
      capture_objects_pending_ = true;
      return;
    }
    rows_handed_on_.resume();
    DlmsClientListener::restart();
  }

  void set_buffer_descriptor(int32_t command_id) {
    buffer_descriptor_ =
        std::make_unique<CosemAttributeDescriptor>(request_descriptor(Family::descriptor_of(command_id)));
  }
  void set_capture_objects_descriptor(int32_t command_id) {
    capture_objects_descriptor_ =
        std::make_unique<CosemAttributeDescriptor>(request_descriptor(Family::descriptor_of(command_id)));
  }
  const CosemAttributeDescriptor* buffer_descriptor() const { return buffer_descriptor_.get(); }
  const CosemAttributeDescriptor* capture_objects_descriptor() const { return capture_objects_descriptor_.get(); }

  static std::string display_text(int32_t command_id, const std::string& text) {
    return Family::display_text(command_id, text);
  }

  uint32_t entries() const { return entries_; }
  uint32_t processed() const { return processed_; }

  // True when the response of the current mode was decoded to its end: its
  // array header read and not one byte left inside an element.
  bool decoded_to_end() {
    if (parser_ == nullptr) return false;
    if (mode == kModeBuffer ? started_ : capture_objects_pending_) return false;
    while (parser_->remaining() == 0 && !parser_->no_more_blocks()) parser_->load_next_block();
    return parser_->remaining() == 0;
  }
  std::vector<CaptureObjCtx>& columns() { return *columns_; }
  Rows& rows() { return *rows_; }

  int32_t mode = kModeBuffer;

 protected:
  bool on_capture_objects_block(ReplyBlocks& blocks) {
    if (blocks.empty()) return true;
    bool complete = true;
    while (!blocks.empty() && complete) {
      if (capture_objects_pending_) {
        if (!array_header_available(blocks)) return false;  // cut inside the header: wait
        parser_ = std::make_unique<DlmsParser>(queue_);
        entries_ = parser_->read_array_header();
        if (entries_ == 0) throw typename Family::NoValuesInCaptureObject();
        columns_handed_on_.begin_reply();
        capture_objects_pending_ = false;
      }
      while (true) {
        if (!parser_->can_read_value()) {
          ++processed_;
          complete = false;
          break;
        }
        const CaptureObjCtx column = read_column();
        if (columns_handed_on_.is_new()) columns_->push_back(column);
        if (parser_->remaining() < 2) break;
      }
    }
    return complete;
  }

  bool on_buffer_block(ReplyBlocks& blocks) {
    if (blocks.empty()) return true;
    bool complete = true;
    while (!blocks.empty() && complete) {
      if (started_) {
        if (!array_header_available(blocks)) return false;  // cut inside the header: wait
        parser_ = std::make_unique<DlmsParser>(queue_);
        entries_ = parser_->read_array_header();
        processed_ = 0;
        last_complete_ = 0;
        if (entries_ == 0) throw typename Family::NoValuesInBuffer();
        rows_handed_on_.begin_reply();
        started_ = false;
      }
      while (true) {
        if (!parser_->can_read_value()) {
          // A response that stops bringing rows ends the read instead of waiting forever.
          if (processed_ - last_complete_ > kMaxCallsWithoutRow) throw DlmsExceptionLostDataBlockInCommunication();
          ++processed_;
          complete = false;
          break;
        }
        last_complete_ = processed_;
        Row row = read_row();
        if (rows_handed_on_.is_new()) rows_->push_back(std::move(row));
        ++processed_;
        if (parser_->remaining() < 2 || parser_->position() == 0) break;
      }
    }
    return complete;
  }

 private:
  // A block may end anywhere, also between an array's tag and its length
  // bytes; the header is read only once all of it has arrived.
  static bool array_header_available(const ReplyBlocks& blocks) {
    std::size_t needed = 2;  // tag and the first length byte
    std::size_t seen = 0;
    for (const auto& block : blocks) {
      for (const uint8_t byte : block) {
        if (seen == 1 && (byte & 0x80) != 0) needed = 2 + (byte & 0x7F);
        if (++seen >= needed) return true;
      }
    }
    return false;
  }

  CaptureObjCtx read_column() {
    parser_->expect_structure(4);
    cosem::LnDescriptorCtx address;
    address.class_id = parser_->read_long_unsigned();
    address.logical_name = parser_->read_obis_text();
    address.index = static_cast<uint8_t>(parser_->read_integer());
    parser_->read_long_unsigned();  // data index, not kept
    const int32_t id = Family::command_id_of(address);
    // An address outside the table ends the command with the family's command-not-found error.
    return {id, Family::unit_of(id)};
  }

  Row read_row() {
    const uint32_t n = parser_->read_structure_header();
    Row row;
    for (uint32_t d = 0; d < n; ++d) {
      if (d >= columns_->size()) throw std::out_of_range("row has more values than columns");
      row.push_back(Family::display_text((*columns_)[d].id, parser_->read_value()));
    }
    return row;
  }

  std::unique_ptr<CosemAttributeDescriptor> buffer_descriptor_;
  std::unique_ptr<CosemAttributeDescriptor> capture_objects_descriptor_;
  std::shared_ptr<ReplyBlocks> queue_ = std::make_shared<ReplyBlocks>();
  std::unique_ptr<DlmsParser> parser_;
  std::vector<CaptureObjCtx>* columns_;
  Rows* rows_;
  classes::HandedOnCount columns_handed_on_;
  classes::HandedOnCount rows_handed_on_;
  uint32_t entries_ = 0;
  uint32_t processed_ = 0;
  uint32_t last_complete_ = 0;
  bool first_ = true;  // kept for the family listeners
  bool capture_objects_pending_ = true;
};

// Runs special commands on one client: capture objects, then the buffer with
// the caller's access selection.
template <typename Family>
class SpecialCommandRunner {
 public:
  void set_client(DlmsClient* client) { client_ = client; }

  // An unknown command number has the empty address and fails with
  // DLMSErrorOBISMustHave6BytesException before any request is sent.
  void run_special_command(int32_t number, SpecialCmdListenerCore<Family>& listener, DlmsWriter access) {
    const SpecialCmdCtx row = row_of(number);
    listener.set_buffer_descriptor(row.buffer_id);
    listener.set_capture_objects_descriptor(row.capture_objects_id);
    CosemAttributeDescriptor capture_objects = request_descriptor(Family::descriptor_of(row.capture_objects_id));
    CosemAttributeDescriptor buffer = request_descriptor(Family::descriptor_of(row.buffer_id));
    listener.mode = kModeCaptureObjects;
    client_->get(
        capture_objects, [](DlmsSerializer&) {}, listener);
    // A reply that ends inside an element is truncated, not a shorter result.
    if (!listener.decoded_to_end()) throw DlmsException(kInvalidData);
    listener.mode = kModeBuffer;
    client_->get(buffer, std::move(access), listener);
    if (!listener.decoded_to_end()) throw DlmsException(kInvalidData);
  }

  static SpecialCmdCtx row_of(int32_t number) {
    const auto& table = Family::special_commands();
    const auto found = table.find(number);
    if (found == table.end()) return {Family::kUnknownId, Family::kUnknownId, 0};
    return found->second;
  }

 private:
  DlmsClient* client_ = nullptr;
};

}  // namespace sdk::dlms::special_cmd

namespace sdk::jvx {
using CaptureObjCtx = dlms::special_cmd::CaptureObjCtx;
class SpecialCmdListener : public dlms::special_cmd::SpecialCmdListenerCore<dlms::special_cmd::JvxFamily> {
 public:
  using SpecialCmdListenerCore::SpecialCmdListenerCore;
};
using SpecialCommandRunner = dlms::special_cmd::SpecialCommandRunner<dlms::special_cmd::JvxFamily>;
// Builds the special-command table once (it is also built on first use).
void build_special_command_table();
}  // namespace sdk::jvx

namespace sdk::selvanto_ng {
using CaptureObjCtx = dlms::special_cmd::CaptureObjCtx;
class SpecialCmdListener : public dlms::special_cmd::SpecialCmdListenerCore<dlms::special_cmd::SelvantoNgFamily> {
 public:
  using SpecialCmdListenerCore::SpecialCmdListenerCore;
};
using SpecialCommandRunner = dlms::special_cmd::SpecialCommandRunner<dlms::special_cmd::SelvantoNgFamily>;
// Builds the special-command table and the column maps once.
void build_special_command_table();
}  // namespace sdk::selvanto_ng
