#include "controller/residential_water_meter/load_profile_buffer.h"

#include <array>
#include <utility>

#include "bytes/vrk_jvd_fields.h"
#include "utils/hex_text.h"

namespace tvx::residential_water_meter {

namespace {

// Channel code, value format, unit code.
const std::array<CaptureObject, 13> kDefinitions{{
    {0x8112, 11, 17, 0},
    {0x8204, 14, 3, 0},
    {0x8205, 14, 3, 0},
    {0xE001, 14, 3, 0},
    {0xE006, 3, 4, 0},
    {0xE007, 3, 4, 0},
    {0xE002, 3, kStatusWordUnit, 0},
    {0xE005, 2, 16, 0},
    {0x8203, 14, 31, 0},
    {0xE004, 3, 30, 0},
    {0xE009, 3, 30, 0},
    {0xE008, 3, 30, 0},
    {kUnknownChannelCode, 0, kRawBytesUnit, 0},
}};

const std::array<std::pair<unsigned, const char*>, 22> kEventNames{{
    {0, "BATTERY_LOW_VOLTAGE_UNDER_3_3V"},
    {1, "START_FLOW_SETTING"},
    {2, "ZERO_INCIDENT"},
    {3, "CALIBRATION_TIME"},
    {4, "DESCRIPTION_FAILED_TO_SET_D_FLOW_2"},
    {5, "REVERSE_STEALING"},
    {6, "METERING_PARAMETER_SETTING"},
    {7, "EEPROM_ERROR"},
    {8, "PROGRAM_ERROR"},
    {9, "COVER_OPENING"},
    {10, "DESCRIPTION_FAILED_TO_SET_D_FLOW"},
    {11, "FLOW_ANOMALY"},
    {12, "OVER_TEMPERATURE"},
    {13, "OVER_FLOW"},
    {14, "REVERSE_FLOW"},
    {15, "EMPTY_TUBE"},
    {16, "THE_VALVE_ABNORMAL"},
    {17, "CLOSE_THE_VALVE"},
    {18, "OPEN_THE_VALVE"},
    {19, "COEFFICIENT_SETTING"},
    {20, "RESERVED"},
    {31, "BATTERY_LOW_VOLTAGE_UNDER_3_V"},
}};

constexpr std::size_t kLengthBytes = 2;

// The status word: 16 bits, low byte first, then two bytes unused; one line
// per bit set.
std::string status_word_text(sdk::vrk::VrkParser& parser) {
  const std::vector<std::uint8_t> bytes = parser.read_bytes(4);
  const unsigned word = static_cast<unsigned>(bytes[0]) | (static_cast<unsigned>(bytes[1]) << 8);
  std::string text;
  for (unsigned bit = 0; bit < 16; ++bit) {
    if ((word >> bit) & 1U) text.append(event_name(bit)).push_back('\n');
  }
  return text;
}

std::string value_text(sdk::vrk::VrkParser& parser, const CaptureObject& object) {
  if (object.unit == kStatusWordUnit) return status_word_text(parser);
  if (object.unit == kRawBytesUnit) return parser.read_hex_text(object.raw_length);
  return parser.value_text(static_cast<std::uint32_t>(object.format));
}

}  // namespace

const CaptureObject& capture_object_definition(std::uint16_t code) {
  for (const CaptureObject& object : kDefinitions) {
    if (object.code == code) return object;
  }
  return kDefinitions.back();
}

const char* event_name(unsigned code) {
  for (const auto& [number, name] : kEventNames) {
    if (number == code) return name;
  }
  return "UNKNOWN_ERROR_CODE";
}

LoadProfileBuffer::LoadProfileBuffer(sdk::vrk::VrkClient& client, ILoadProfileListener& listener,
                                     const LoadProfileCommands& commands)
    : LoadProfileBufferBase(client, commands.capture, commands.entries, commands.count), listener_(listener) {}

void LoadProfileBuffer::read() {
  read_capture_objects();
  on_capture_objects();
  read_header();
  read_entries();
}

void LoadProfileBuffer::on_capture_objects() {
  objects_.clear();
  for (const sdk::vrk::CaptureEntry& entry : capture_entries_) {
    CaptureObject object = capture_object_definition(entry.code);
    if (object.code == kUnknownChannelCode) object.raw_length = entry.size;
    objects_.push_back(object);
  }
  listener_.on_capture_objects(objects_);
}

void LoadProfileBuffer::on_entries_page(sdk::ByteBuffer& reply) {
  if (reply.remaining() < kLengthBytes) throw sdk::vrk::VrkClientParserError();
  reply.skip(kLengthBytes);
  sdk::vrk::VrkParser parser;
  parser.attach(reply.data() + reply.position(), static_cast<std::uint16_t>(reply.remaining()));
  while (parser.remaining() > 0) {
    const std::uint16_t before = parser.remaining();
    EntryRow row;
    row.reserve(objects_.size());
    for (const CaptureObject& object : objects_) row.push_back(value_text(parser, object));
    // A row that takes no byte would repeat without end.
    if (parser.remaining() == before) throw sdk::vrk::VrkClientParserError();
    listener_.on_block_read();
    rows_.push_back(std::move(row));
    listener_.on_entries(rows_, false);
  }
}

void LoadProfileBuffer::on_entry_count(std::uint16_t count) { listener_.on_block_count(count); }

void LoadProfileBuffer::on_entries_done() { listener_.on_entries(rows_, true); }

}  // namespace tvx::residential_water_meter
