#include "abnt/answers/diagnosis.h"

namespace sdk::abnt {

namespace {

constexpr uint8_t kCurrentParameters = 0x21;
constexpr uint8_t kDiagnosisPages = 0xAD;
constexpr uint8_t kDiagnosisFrames = 0xAB;
constexpr uint8_t kFirstFrame = 0x00;
constexpr uint8_t kNextFrame = 0x01;
// More than any reply holds: the text runs to the end of the frame.
constexpr std::size_t kToTheEnd = 255;

AbntPayload argument(uint8_t byte) {
  return [byte](AbntSerializer& s) { s.put_u8(byte); };
}

}  // namespace

AbntDiagnosis::AbntDiagnosis(AbntClient* client, uint16_t max_frames) : client_(client), max_frames_(max_frames) {}

std::string AbntDiagnosis::make_cmd_21_info() {
  ByteBuffer reply = client_->execute(kCurrentParameters, [](AbntSerializer&) {});
  return reply.get_hex_text(reply.length());
}

std::string AbntDiagnosis::read_98ad(uint8_t page) {
  ByteBuffer reply = client_->execute_extended_read(kDiagnosisPages, argument(page));
  return reply.get_hex_text(kToTheEnd);
}

std::string AbntDiagnosis::make_cmd_98ad00_info() { return read_98ad(0x00); }
std::string AbntDiagnosis::make_cmd_98ad02_info() { return read_98ad(0x02); }
std::string AbntDiagnosis::make_cmd_98ad03_info() { return read_98ad(0x03); }

std::vector<std::string> AbntDiagnosis::make_cmd_98ab_info() {
  ByteBuffer first = client_->execute_extended_read(kDiagnosisFrames, argument(kFirstFrame));
  first.get_u8();  // byte 7, not interpreted
  const uint16_t frames = first.get_u16_be();
  // The count comes from the meter: one call may not run without bound.
  if (frames > max_frames_) throw AbntParserError();
  std::vector<std::string> texts;
  texts.push_back(first.get_hex_text(kToTheEnd));
  for (uint32_t i = 1; i < frames; ++i) {
    ByteBuffer next = client_->execute_extended_read(kDiagnosisFrames, argument(kNextFrame));
    texts.push_back(next.get_hex_text(kToTheEnd));
  }
  return texts;
}

}  // namespace sdk::abnt
