#pragma once
// Builds server-to-client frames for tests, independently of the link
// layer's writer: flag, format, client address, server address, control,
// HCS, information, FCS, flag.
#include "codec/crc.h"
#include "fakes.h"

namespace dlms_link_test {

struct ReplyFrame {
  Bytes server = {0x03};
  std::uint8_t client = 0x21;
  std::uint8_t control = 0x73;
  Bytes info;
  bool segmented = false;

  Bytes encode() const {
    Bytes body{0x00, 0x00, client};
    body.insert(body.end(), server.begin(), server.end());
    body.push_back(control);
    if (!info.empty()) {
      body.push_back(0);
      body.push_back(0);
    }
    const std::size_t header = 4 + server.size();
    const std::size_t length = body.size() + info.size() + 2;
    body[0] = static_cast<std::uint8_t>(0xA0 | (segmented ? 0x08 : 0) | ((length >> 8) & 0x07));
    body[1] = static_cast<std::uint8_t>(length & 0xFF);
    if (!info.empty()) {
      const auto hcs = sdk::codec::crc16_x25(body.data(), header);
      body[header] = static_cast<std::uint8_t>(hcs & 0xFF);
      body[header + 1] = static_cast<std::uint8_t>(hcs >> 8);
    }
    body.insert(body.end(), info.begin(), info.end());
    const auto fcs = sdk::codec::crc16_x25(body.data(), body.size());
    body.push_back(static_cast<std::uint8_t>(fcs & 0xFF));
    body.push_back(static_cast<std::uint8_t>(fcs >> 8));
    body.insert(body.begin(), 0x7E);
    body.push_back(0x7E);
    return body;
  }
};

inline Bytes i_reply(const Bytes& apdu, std::uint8_t control, Bytes server = {0x03}) {
  ReplyFrame f;
  f.server = std::move(server);
  f.control = control;
  f.info = concat({{0xE6, 0xE7, 0x00}, apdu});
  return f.encode();
}

}  // namespace dlms_link_test
