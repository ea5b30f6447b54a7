#include "dlms/hdlc/hdlc_frame.h"

#include <algorithm>
#include <cstring>

#include "codec/crc.h"
#include "dlms/link_layer/hdlc_exception.h"

namespace sdk::dlms::link_layer {

namespace {

// Frame format: type 0xA in the top nibble, 11-bit length in the rest.
constexpr std::uint16_t kFormatTypeMask = 0xF000;
constexpr std::uint16_t kFormatType = 0xA000;
constexpr std::uint16_t kFormatLengthMask = 0x07FF;
// format (2), one-byte addresses (2), control (1), FCS (2).
constexpr std::size_t kMinFrameLengthField = 7;
// An HDLC address ends with the byte whose low bit is set; at most 4 bytes.
constexpr std::size_t kMaxAddressBytes = 4;

constexpr std::uint8_t kParameterFormat = 0x81;
constexpr std::uint8_t kParameterGroup = 0x80;
constexpr std::uint8_t kParamMaxInfoTransmit = 0x05;
constexpr std::uint8_t kParamMaxInfoReceive = 0x06;
constexpr std::uint8_t kParamWindowTransmit = 0x07;
constexpr std::uint8_t kParamWindowReceive = 0x08;

std::uint16_t crc(const std::uint8_t* data, std::size_t length) { return codec::crc16_x25(data, length); }

std::uint16_t read_le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void write_le16(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}

std::size_t length_field(const std::uint8_t* format) {
  return static_cast<std::size_t>(((format[0] & 0x07) << 8) | format[1]);
}

// Length of the address starting at p, or 0 when it is not complete within
// `available` bytes or is longer than an HDLC address can be.
std::size_t address_length(const std::uint8_t* p, std::size_t available) {
  for (std::size_t i = 0; i < std::min(available, kMaxAddressBytes); ++i) {
    if (p[i] & 0x01) return i + 1;
  }
  return 0;
}

enum class Candidate { frame, undecided, refuted, too_long };

// A frame longer than the area can only be told from noise by its header:
// type 0xA, well-formed addresses and a matching HCS.
Candidate judge_oversized_header(const std::uint8_t* p, std::size_t available) {
  if (available < 3) return Candidate::undecided;
  if ((p[1] & 0xF0) != 0xA0) return Candidate::refuted;
  std::size_t pos = 3;
  for (int address = 0; address < 2; ++address) {
    if (available <= pos) return Candidate::undecided;
    const std::size_t n = address_length(p + pos, available - pos);
    if (n == 0) return available - pos >= kMaxAddressBytes ? Candidate::refuted : Candidate::undecided;
    pos += n;
  }
  pos += 1;  // control
  if (available < pos + 2) return Candidate::undecided;
  return crc(p + 1, pos - 1) == read_le16(p + pos) ? Candidate::too_long : Candidate::refuted;
}

// `missing`: for an undecided candidate, the bytes it still lacks.
Candidate judge(const std::uint8_t* data, std::size_t count, std::size_t i, std::size_t area_bytes,
                std::size_t& missing) {
  if (data[i] != kHdlcFlag) return Candidate::refuted;
  const std::size_t available = count - i;
  missing = 1;
  if (available < 3) {
    missing = 3 - available;
    return Candidate::undecided;
  }
  const std::size_t length = length_field(data + i + 1);
  if (length < kMinFrameLengthField) return Candidate::refuted;
  if (length + 2 > area_bytes) return judge_oversized_header(data + i, available);
  if (available < length + 2) {
    missing = length + 2 - available;
    return Candidate::undecided;
  }
  const std::uint8_t* frame = data + i;
  if (frame[length + 1] != kHdlcFlag) return Candidate::refuted;
  return crc(frame + 1, length - 2) == read_le16(frame + length - 1) ? Candidate::frame : Candidate::refuted;
}

}  // namespace

HdlcFrameWriter::HdlcFrameWriter(std::vector<std::uint8_t> server_address, std::uint8_t client_address)
    : server_address_(std::move(server_address)), client_address_(client_address) {}

std::size_t HdlcFrameWriter::max_information_length() const {
  // header, HCS, FCS, closing flag
  return kHdlcFrameAreaBytes - header_length() - 2 - 2 - 1;
}

void HdlcFrameWriter::build_frame_header(std::uint8_t control, std::size_t information_length) {
  size_ = 0;
  area_[size_++] = kHdlcFlag;
  area_[size_++] = 0xA0;
  area_[size_++] = 0x00;
  for (std::uint8_t b : server_address_) area_[size_++] = b;
  area_[size_++] = client_address_;
  area_[size_++] = static_cast<std::uint8_t>(control | kPollBit);
  has_information_ = information_length != 0;
  if (has_information_) {
    area_[size_++] = 0x00;
    area_[size_++] = 0x00;
  }
}

void HdlcFrameWriter::append(const std::uint8_t* bytes, std::size_t length) {
  if (length == 0) return;
  if (length > area_.size() - 3 - size_) throw HdlcErrorInformationFieldTooLong();
  std::memcpy(area_.data() + size_, bytes, length);
  size_ += length;
}

void HdlcFrameWriter::finish_frame(bool segmented) {
  area_[size_++] = 0x00;
  area_[size_++] = 0x00;
  area_[size_++] = kHdlcFlag;
  const std::size_t length = size_ - 2;
  area_[1] = static_cast<std::uint8_t>(0xA0 | (segmented ? kSegmentationBit : 0) | ((length >> 8) & 0x07));
  area_[2] = static_cast<std::uint8_t>(length & 0xFF);
  const std::size_t header = header_length() - 1;  // without the opening flag
  write_le16(area_.data() + 1 + header, crc(area_.data() + 1, header));
  if (size_ > header_length() + 3) write_le16(area_.data() + size_ - 3, crc(area_.data() + 1, size_ - 4));
}

FrameScan scan_hdlc_frame(const std::uint8_t* data, std::size_t count, std::size_t area_bytes) {
  FrameScan scan;
  bool keep_found = false;
  std::size_t wanted = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (data[i] != kHdlcFlag) continue;
    std::size_t missing = 1;
    switch (judge(data, count, i, area_bytes, missing)) {
      case Candidate::frame:
        scan.status = FrameScanStatus::frame;
        scan.start = i;
        scan.size = length_field(data + i + 1) + 2;
        scan.consumed = i + scan.size;
        return scan;
      case Candidate::too_long:
        scan.status = FrameScanStatus::too_long;
        scan.start = i;
        scan.consumed = i + 1;
        return scan;
      case Candidate::undecided:
        if (!keep_found) scan.consumed = i;
        keep_found = true;
        wanted = wanted == 0 ? missing : std::min(wanted, missing);
        break;
      case Candidate::refuted:
        break;
    }
  }
  if (!keep_found) scan.consumed = count;
  scan.wanted = std::max<std::size_t>(wanted, 1);
  return scan;
}

int check_hdlc_frame(const std::uint8_t* frame, std::size_t size, const FrameCheckContext& context,
                     std::uint8_t expected_control) {
  const std::size_t n = context.server_address.size();
  if (size < 4) return kHdlcInvalidFrameFormat;
  const auto format = static_cast<std::uint16_t>((frame[1] << 8) | frame[2]);
  if ((format & kFormatTypeMask) != kFormatType || (format & kFormatLengthMask) != size - 2) {
    return kHdlcInvalidFrameFormat;
  }
  // Header, check sequence and closing flag must all lie inside the frame.
  if (size < n + 8) return kHdlcInvalidFrameFormat;
  if (frame[3] != context.client_address) return kHdlcInvalidClientAddress;
  if (!context.broadcast && !std::equal(context.server_address.begin(), context.server_address.end(), frame + 4)) {
    return kHdlcInvalidServerAddress;
  }
  const std::uint8_t control = frame[4 + n];
  if ((control & 0x0F) == 0x01) return kHdlcReceivedReady;
  if ((control & 0x0F) == 0x0F) return kHdlcDisconnectedMode;
  if (crc(frame + 1, n + 4) != read_le16(frame + n + 5)) return kHdlcInvalidHcs;
  if (context.continuation) {
    if (size <= n + 10) return kHdlcInvalidFrameFormat;
  } else if ((expected_control & kControlUa) != kControlUa) {
    if (size < n + 13 || !std::equal(kLlcReply.begin(), kLlcReply.end(), frame + n + 7)) return kHdlcInvalidLlc;
  }
  if (size > n + 8 && crc(frame + 1, size - 4) != read_le16(frame + size - 3)) return kHdlcInvalidFcs;
  return 0;
}

bool information_frame_in_sequence(std::uint8_t control, std::uint8_t expected_send, std::uint8_t expected_receive) {
  if ((control & 0x01) != 0) return true;
  const auto send = static_cast<std::uint8_t>((control >> 1) & 0x07);
  const auto receive = static_cast<std::uint8_t>((control >> 5) & 0x07);
  return send == (expected_send & 0x07) && receive == (expected_receive & 0x07);
}

bool answers_information_frame(std::uint8_t control) {
  const bool information = (control & 0x01) == 0;
  const bool supervisory = (control & 0x03) == 0x01;
  const bool unnumbered_information = (control & static_cast<std::uint8_t>(~kPollBit)) == kControlUi;
  return information || supervisory || unnumbered_information;
}

bool is_unnumbered_acknowledgement(std::uint8_t control) {
  return (control & static_cast<std::uint8_t>(~kPollBit)) == kControlUa;
}

std::vector<std::uint8_t> encode_snrm_parameters(std::uint16_t max_info_transmit, std::uint16_t max_info_receive) {
  std::vector<std::uint8_t> field{kParameterFormat, kParameterGroup, 0x00};
  auto put_length = [&field](std::uint8_t id, std::uint16_t value) {
    field.push_back(id);
    if (value <= 128) {
      field.push_back(1);
    } else {
      field.push_back(2);
      field.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    field.push_back(static_cast<std::uint8_t>(value & 0xFF));
  };
  put_length(kParamMaxInfoTransmit, max_info_transmit);
  put_length(kParamMaxInfoReceive, max_info_receive);
  for (std::uint8_t id : {kParamWindowTransmit, kParamWindowReceive}) {
    field.insert(field.end(), {id, 4, 0, 0, 0, 1});
  }
  field[2] = static_cast<std::uint8_t>(field.size() - 3);
  return field;
}

bool parse_ua_parameters(const std::uint8_t* field, std::size_t length, const ConfiguredLink& configured,
                         LinkParameters& link) {
  if (length == 0) return true;
  if (length < 5 || field[0] != kParameterFormat || field[1] != kParameterGroup) return false;
  std::size_t pos = 3;  // the group length is not relied on: the field's end is
  while (pos < length) {
    const std::uint8_t id = field[pos++];
    if (pos >= length) break;
    const std::size_t value_length = field[pos++];
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < value_length && pos < length; ++k) value = (value << 8) | field[pos++];
    const auto capped16 = static_cast<std::uint16_t>(std::min<std::uint64_t>(value, 0xFFFF));
    const auto low_byte = static_cast<std::uint8_t>(value & 0xFF);
    switch (id) {
      case kParamMaxInfoTransmit:
        link.max_info_transmit = std::min(capped16, configured.max_info_transmit);
        break;
      case kParamMaxInfoReceive:
        link.max_info_receive = std::min(capped16, configured.max_info_receive);
        link.meter_max_info_receive = std::min(capped16, configured.max_info_transmit);
        break;
      case kParamWindowTransmit:
        link.window_transmit = std::min(low_byte, configured.window_transmit);
        break;
      case kParamWindowReceive:
        link.window_receive = std::min(low_byte, configured.window_receive);
        break;
      default:
        break;
    }
  }
  return true;
}

std::size_t ua_information_offset(std::size_t server_address_length) { return server_address_length + 7; }
std::size_t apdu_offset(std::size_t server_address_length) { return server_address_length + 10; }

}  // namespace sdk::dlms::link_layer
