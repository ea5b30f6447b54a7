#pragma once
// A DLMS client double: requests are recorded with their payload bytes and
// answered by a responder; GET replies are delivered block by block to the
// listener as the real client does.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dlms/client/dlms_client.h"
#include "dlms/link_layer/waits.h"

namespace dlms_classes_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes hex(const std::string& text) {
  Bytes out;
  std::string digits;
  for (char c : text) {
    if (std::isxdigit(static_cast<unsigned char>(c))) digits.push_back(c);
  }
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Cuts bytes into blocks of `size` (the last one shorter).
inline sdk::dlms::ReplyBlocks blocks_of(const Bytes& bytes, std::size_t size) {
  sdk::dlms::ReplyBlocks blocks;
  for (std::size_t i = 0; i < bytes.size(); i += size) {
    blocks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), i + size)));
  }
  return blocks;
}

struct Request {
  enum Service { Get, Set, Action } service;
  std::uint16_t class_id;
  std::string logical_name;
  std::uint16_t index;
  Bytes payload;
};

class RecordingSleeper : public sdk::dlms::link_layer::Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds duration) override { waits.push_back(duration.count()); }
  std::vector<long long> waits;
};

struct ParamsHolder {
  sdk::dlms::DlmsClientSettings settings;
  sdk::dlms::DlmsClientParams params{settings, nullptr};
  sdk::dlms::InvocationCounterStore counters;
};

class FakeClient : private ParamsHolder, public sdk::dlms::DlmsClient {
 public:
  // Reply blocks of a GET (or the data of a SET/ACTION); may throw to fail the request.
  using Responder = std::function<sdk::dlms::ReplyBlocks(const Request&)>;

  FakeClient() : sdk::dlms::DlmsClient(nullptr, params, ParamsHolder::settings, counters) {}

  void connect() override { ++connects; }
  void disconnect() override { ++disconnects; }

  sdk::dlms::DlmsParser& get(sdk::dlms::CosemAttributeDescriptor& d, sdk::dlms::DlmsWriter access,
                             sdk::dlms::DlmsClientListener& listener) override {
    sdk::dlms::ReplyBlocks reply = answer(Request::Get, d, access);
    listener.set_finished(false);
    for (auto& block : reply) {
      d.push_reply_block(block);
      listener.on_data(d.reply_blocks());
    }
    listener.set_finished(true);
    parser_.set_blocks(d.reply_blocks());
    return parser_;
  }

  sdk::dlms::DlmsParser& set(sdk::dlms::CosemAttributeDescriptor& d, sdk::dlms::DlmsWriter value) override {
    parser_.set_blocks(answer(Request::Set, d, value));
    return parser_;
  }

  sdk::dlms::DlmsParser& action(sdk::dlms::CosemAttributeDescriptor& d, sdk::dlms::DlmsWriter parameters) override {
    parser_.set_blocks(answer(Request::Action, d, parameters));
    return parser_;
  }

  Responder responder = [](const Request&) { return sdk::dlms::ReplyBlocks{}; };
  std::vector<Request> requests;
  int connects = 0;
  int disconnects = 0;

 private:
  sdk::dlms::ReplyBlocks answer(Request::Service service, sdk::dlms::CosemAttributeDescriptor& d,
                                const sdk::dlms::DlmsWriter& writer) {
    // The payload is built before anything is sent: a failing writer sends nothing.
    std::vector<std::uint8_t> area(2500);
    sdk::dlms::DlmsSerializer serializer(area.data(), static_cast<std::uint16_t>(area.size()));
    writer(serializer);
    requests.push_back({service, d.class_id(), d.logical_name_text(), d.index(), serializer.bytes()});
    return responder(requests.back());
  }

  sdk::dlms::DlmsParser parser_;
};

}  // namespace dlms_classes_test
