#pragma once
// One load-profile group of the residential water meter read over Vrk: its
// channel template becomes capture objects (format and unit per channel
// code), every entry of every page becomes a row of texts, and both go to a
// load-profile listener as the reading goes.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "vrk/load_profile_buffer.h"

namespace tvx::residential_water_meter {

struct CaptureObject {
  std::uint16_t code;
  int format;               // value format of the Vrk value decoder
  int unit;                 // device-layer unit code
  std::uint8_t raw_length;  // value length of an unknown channel, else 0
};

using EntryRow = std::vector<std::string>;
using EntryQueue = std::deque<EntryRow>;

class ILoadProfileListener {
 public:
  virtual void on_entries(EntryQueue& queue, bool flush) = 0;
  virtual void on_capture_objects(const std::vector<CaptureObject>& objects) = 0;
  virtual void on_block_count(std::uint16_t count) = 0;
  virtual void on_block_read() = 0;

 protected:
  ~ILoadProfileListener() = default;
};

// Unit codes the decoder treats apart.
constexpr int kStatusWordUnit = 23;
constexpr int kRawBytesUnit = 39;
constexpr std::uint16_t kUnknownChannelCode = 0xE00A;

// The definition of a channel code; an unknown code gives E00A's.
const CaptureObject& capture_object_definition(std::uint16_t code);
// The name of a status-word bit, "UNKNOWN_ERROR_CODE" for a bit without one.
const char* event_name(unsigned code);

struct LoadProfileCommands {
  std::uint16_t capture;
  std::uint16_t entries;
  std::uint16_t count;
};
inline constexpr LoadProfileCommands kGroupOneCommands{0x8606, 0x8607, 0x860B};
inline constexpr LoadProfileCommands kGroupTwoCommands{0x8609, 0x860A, 0x860C};

class LoadProfileBuffer : public sdk::vrk::LoadProfileBufferBase {
 public:
  LoadProfileBuffer(sdk::vrk::VrkClient& client, ILoadProfileListener& listener, const LoadProfileCommands& commands);

  // Template, capture objects, entry count, entries, in this order.
  void read();

  void on_capture_objects() override;
  // A page answer shorter than its capture objects need raises
  // VrkClientParserError: no row is made of missing bytes.
  void on_entries_page(sdk::ByteBuffer& reply) override;
  void on_entry_count(std::uint16_t count) override;
  void on_entries_done() override;

  const std::vector<CaptureObject>& capture_objects() const { return objects_; }

 private:
  std::vector<CaptureObject> objects_;
  EntryQueue rows_;
  ILoadProfileListener& listener_;
};

}  // namespace tvx::residential_water_meter
