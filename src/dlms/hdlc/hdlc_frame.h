#pragma once
// HDLC frame format type 3 as DLMS/COSEM uses it: building frames, finding a
// complete frame in received bytes, checking a received frame and the link
// parameter negotiation of SNRM and UA. No I/O: bytes in, bytes out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace sdk::dlms::link_layer {

// Every frame sent fits one area of this size; a receive area is at least
// this large and grows with the information field the client invites.
constexpr std::size_t kHdlcFrameAreaBytes = 600;
// The 11-bit length field and the two flags.
constexpr std::size_t kHdlcMaxFrameBytes = 0x07FF + 2;
// Flags, format, a 4-byte server address, the client address, control, HCS
// and FCS: what a frame adds to its information field at most.
constexpr std::size_t kHdlcFramingBytes = 14;
// Format bit of a frame whose information field continues in the next frame.
constexpr std::uint8_t kSegmentationBit = 0x08;
constexpr std::uint8_t kHdlcFlag = 0x7E;
constexpr std::uint8_t kPollBit = 0x10;

// Control bytes without the poll bit.
constexpr std::uint8_t kControlSnrm = 0x83;
constexpr std::uint8_t kControlDisc = 0x43;
constexpr std::uint8_t kControlUa = 0x63;
constexpr std::uint8_t kControlUi = 0x03;
constexpr std::uint8_t kControlRr = 0x01;  // with N(R) in the top three bits

// LLC header opening the information field of I- and UI-frames.
constexpr std::array<std::uint8_t, 3> kLlcRequest{0xE6, 0xE6, 0x00};
constexpr std::array<std::uint8_t, 3> kLlcReply{0xE6, 0xE7, 0x00};

// Link values that hold until a UA says otherwise (IEC 62056-46 defaults).
constexpr std::uint16_t kDefaultMaxInfoLength = 128;
constexpr std::uint16_t kDefaultWindowSize = 1;

// A frame to send that would not fit the frame area, or an information field
// longer than the meter accepts: nothing is sent.
class HdlcErrorInformationFieldTooLong : public std::exception {
 public:
  const char* what() const noexcept override { return "HdlcErrorInformationFieldTooLong"; }
};

// Builds one frame at a time in a fixed area. The destination is the server
// address (1 or 4 bytes), the source the client address byte.
class HdlcFrameWriter {
 public:
  HdlcFrameWriter(std::vector<std::uint8_t> server_address, std::uint8_t client_address);

  // Starts a frame: flag, format placeholder, addresses, control | poll bit,
  // and an HCS placeholder when an information field follows.
  void build_frame_header(std::uint8_t control, std::size_t information_length);
  // Raises HdlcErrorInformationFieldTooLong, before writing, when the bytes
  // and the closing FCS and flag would not fit the area.
  void append(const std::uint8_t* bytes, std::size_t length);
  // FCS placeholder and closing flag; fills in length, HCS and FCS.
  // `segmented`: the information field goes on in the next frame.
  void finish_frame(bool segmented = false);

  const std::uint8_t* data() const { return area_.data(); }
  std::size_t size() const { return size_; }
  std::vector<std::uint8_t> frame() const { return {area_.begin(), area_.begin() + static_cast<long>(size_)}; }

  const std::vector<std::uint8_t>& server_address() const { return server_address_; }
  std::uint8_t client_address() const { return client_address_; }
  void set_server_address(std::vector<std::uint8_t> address) { server_address_ = std::move(address); }

  // Room for information bytes in one frame with this writer's addresses.
  std::size_t max_information_length() const;

 private:
  std::size_t header_length() const { return 5 + server_address_.size(); }

  std::array<std::uint8_t, kHdlcFrameAreaBytes> area_{};
  std::size_t size_ = 0;
  bool has_information_ = false;
  std::vector<std::uint8_t> server_address_;
  std::uint8_t client_address_;
};

// Result of looking for one complete frame in received bytes.
enum class FrameScanStatus {
  frame,      // a frame lies at [start, start + size)
  need_more,  // no complete frame yet; the bytes before `consumed` can never start one
  too_long,   // a frame header with a valid HCS announces more than the frame area holds
};

struct FrameScan {
  FrameScanStatus status = FrameScanStatus::need_more;
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t consumed = 0;  // frame: end of the frame; too_long: past the opening flag
  // need_more: bytes to read before anything can change (at least 1), so a
  // reader that waits for a full count never waits past a frame's end.
  std::size_t wanted = 1;
};

// Looks for the first position holding a flag, a length that ends on a flag
// and a matching FCS. Bytes that are not part of such a frame are skipped.
FrameScan scan_hdlc_frame(const std::uint8_t* data, std::size_t count, std::size_t area_bytes = kHdlcFrameAreaBytes);

// What a received frame is checked against.
struct FrameCheckContext {
  const std::vector<std::uint8_t>& server_address;
  std::uint8_t client_address;
  bool broadcast;  // replies from any server address are accepted
  // A later segment of a segmented reply: its information field goes on
  // from the one before, without an LLC header, and must not be empty.
  bool continuation = false;
};

// The frame's format says that its information field continues in the next frame.
inline bool frame_segmented(const std::uint8_t* frame) { return (frame[1] & kSegmentationBit) != 0; }

// Checks a frame found by scan_hdlc_frame, in the order the link layer
// needs (the first failure wins). Returns 0 or the HdlcException code.
// Nothing is read outside [frame, frame + size).
int check_hdlc_frame(const std::uint8_t* frame, std::size_t size, const FrameCheckContext& context,
                     std::uint8_t expected_control);

// A numbered information frame carries the meter's send number N(S), which
// must be the one the client expects next, and its receive number N(R), which
// must acknowledge the client's last frame. A frame that fails either is an
// old or repeated reply, not the answer to the request in flight. Frames of
// other kinds (UI, UA) carry no numbers and always pass.
bool information_frame_in_sequence(std::uint8_t control, std::uint8_t expected_send, std::uint8_t expected_receive);

// Frames by what they can answer (control byte, poll/final bit ignored): an
// I-frame, a UI frame or a supervisory frame (RR, RNR, REJ) follows an
// information frame, never an SNRM or a DISC; a UA follows only an SNRM or a
// DISC. One that arrives where it cannot be the answer is a late answer to an
// earlier frame.
bool answers_information_frame(std::uint8_t control);
bool is_unnumbered_acknowledgement(std::uint8_t control);

// Parameter field of an SNRM: window sizes are always proposed as 1.
std::vector<std::uint8_t> encode_snrm_parameters(std::uint16_t max_info_transmit, std::uint16_t max_info_receive);

struct LinkParameters {
  std::uint16_t max_info_transmit = kDefaultMaxInfoLength;
  std::uint16_t max_info_receive = kDefaultMaxInfoLength;
  std::uint16_t window_transmit = kDefaultWindowSize;
  std::uint16_t window_receive = kDefaultWindowSize;
  // What the meter will take in one information field: its own reception
  // length (identifier 6), which the UA states from the meter's side.
  std::uint16_t meter_max_info_receive = kDefaultMaxInfoLength;
};

struct ConfiguredLink {
  std::uint16_t max_info_transmit;
  std::uint16_t max_info_receive;
  std::uint8_t window_transmit;
  std::uint8_t window_receive;
};

// Applies a UA's parameter field to `link`. Empty: nothing changes. Returns
// false (HdlcException code 2 for the caller) when the field is shorter than
// 5 bytes or does not open with 81 80.
bool parse_ua_parameters(const std::uint8_t* field, std::size_t length, const ConfiguredLink& configured,
                         LinkParameters& link);

// Offsets inside a received frame whose source address has n bytes.
std::size_t ua_information_offset(std::size_t server_address_length);
std::size_t apdu_offset(std::size_t server_address_length);

}  // namespace sdk::dlms::link_layer
