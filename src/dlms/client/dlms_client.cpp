#include "dlms/client/dlms_client.h"

#include "dlms/client/xdlms_apdu.h"
#include "dlms/dlms_exception.h"

namespace sdk::dlms {

namespace {

using link_layer::HdlcException;

// Replies that may be stale (an RR frame, a foreign APDU meant for an
// earlier request): one more frame is read before failing. A result the
// meter gave is its answer, never a stale reply.
bool rereads_on(bool get, const HdlcException& failure) {
  return get && failure.code() == link_layer::kHdlcReceivedReady;
}

bool rereads_on(const DlmsException& failure) { return failure.code() == kInvalidCommandId; }

}  // namespace

DlmsClient::DlmsClient(link_layer::LinkLayer* link, DlmsClientParams& params, const DlmsClientSettings& settings,
                       InvocationCounterStore& counters, InfoLog log)
    : application_(params, counters, std::move(log)),
      link_(link),
      settings_(settings),
      reader_(reply_area_.data(), static_cast<std::uint32_t>(reply_area_.size())),
      writer_area_(kRequestWriterBytes),
      writer_(writer_area_.data(), static_cast<std::uint16_t>(kRequestWriterBytes)) {}

void DlmsClient::connect() {
  application_.check_credentials();
  link_->open(application_);
  connected_ = true;
}

void DlmsClient::disconnect() {
  try {
    link_->disconnect();
  } catch (const std::exception&) {
    // The link is gone either way.
  }
  connected_ = false;
}

DlmsParser& DlmsClient::get(CosemAttributeDescriptor& descriptor, DlmsWriter access, DlmsClientListener& listener) {
  return run(Service::Get, descriptor, access, &listener);
}

DlmsParser& DlmsClient::set(CosemAttributeDescriptor& descriptor, DlmsWriter value) {
  return run(Service::Set, descriptor, value, nullptr);
}

DlmsParser& DlmsClient::action(CosemAttributeDescriptor& descriptor, DlmsWriter parameters) {
  return run(Service::Action, descriptor, parameters, nullptr);
}

DlmsParser& DlmsClient::run(Service service, CosemAttributeDescriptor& descriptor, const DlmsWriter& writer,
                            DlmsClientListener* listener) {
  failures_ = 0;
  application_.reset_blocks();
  // Whatever an earlier request left in the queue is not part of this reply.
  descriptor.reply_blocks().clear();
  if (listener != nullptr) listener->set_finished(false);
  bool done = false;
  while (!done) {
    try {
      done = cycle(service, descriptor, writer);
      if (listener != nullptr) listener->on_data(descriptor.reply_blocks());
    } catch (const HdlcException& failure) {
      // A SET or ACTION may already have acted: it is never sent again.
      if (service != Service::Get) throw;
      recover(failure, descriptor, listener);
    } catch (const DlmsException& failure) {
      if (service != Service::Get || is_meter_answer(failure.code())) throw;
      recover(failure, descriptor, listener);
    }
    if (service == Service::Get && !connected_) {
      if (done) {
        connect();
      } else {
        reconnect_and_restart(descriptor, listener);
      }
    }
  }
  if (listener != nullptr) listener->set_finished(true);
  reader_.set_blocks(descriptor.reply_blocks());
  return reader_;
}

bool DlmsClient::cycle(Service service, CosemAttributeDescriptor& descriptor, const DlmsWriter& writer) {
  writer_.reset();
  writer(writer_);  // an empty writer raises std::bad_function_call before anything is sent
  return exchange_and_decode(service, descriptor);
}

std::vector<std::uint8_t> DlmsClient::build_request(Service service, const CosemAttributeDescriptor& descriptor) {
  const std::vector<std::uint8_t> payload = writer_.bytes();
  switch (service) {
    case Service::Get:
      return application_.make_get_request(descriptor, payload);
    case Service::Set:
      return application_.make_set_request(descriptor, payload);
    case Service::Action:
      return application_.make_action_request(descriptor, payload);
  }
  throw DlmsException(kInternalError);
}

bool DlmsClient::exchange_and_decode(Service service, CosemAttributeDescriptor& descriptor) {
  std::vector<std::uint8_t> reply;
  try {
    if (service == Service::Get) {
      // A GET sent again is built again: ciphered, it takes a new invocation counter.
      reply = link_->exchange_built([&] { return build_request(service, descriptor); }, unnumbered_frames_);
    } else {
      // A SET or ACTION may have acted although its reply was lost: it is not
      // sent again where the meter would take it for a new request.
      const std::vector<std::uint8_t> request = build_request(service, descriptor);
      if (request.size() > UINT16_MAX) throw DlmsException(kInternalError);
      reply = link_->exchange_acting(request.data(), static_cast<std::uint16_t>(request.size()), unnumbered_frames_);
    }
  } catch (const HdlcException& failure) {
    if (!rereads_on(service == Service::Get, failure)) throw;
    return reread(service, descriptor, failure);
  }
  try {
    return decode_own_reply(service, descriptor, std::move(reply));
  } catch (const DlmsException& failure) {
    if (!rereads_on(failure)) throw;
    return reread(service, descriptor, failure);
  }
}

template <typename Failure>
bool DlmsClient::reread(Service service, CosemAttributeDescriptor& descriptor, const Failure& first) {
  try {
    return decode_own_reply(service, descriptor, link_->read_information_frame());
  } catch (...) {
    link_layer::raise_first_unless_ending(first);
  }
}

bool DlmsClient::decode_own_reply(Service service, CosemAttributeDescriptor& descriptor,
                                  std::vector<std::uint8_t> reply) {
  for (int passed_over = 0;; ++passed_over) {
    try {
      return decode(service, descriptor, reply);
    } catch (const DlmsReplyOfAnotherRequest&) {
      if (passed_over >= kMaxRepliesPassedOver) throw;
      reply = link_->read_information_frame();
    }
  }
}

bool DlmsClient::decode(Service service, CosemAttributeDescriptor& descriptor, const std::vector<std::uint8_t>& reply) {
  switch (service) {
    case Service::Get:
      return application_.read_get_response(descriptor, reply);
    case Service::Set:
      return application_.read_set_response(reply);
    case Service::Action:
      return application_.read_action_response(descriptor, reply);
  }
  throw DlmsException(kInternalError);
}

// A new association loses whatever the server held of this request: the read
// or write starts over, and no block of the aborted one is kept.
void DlmsClient::reconnect_and_restart(CosemAttributeDescriptor& descriptor, DlmsClientListener* listener) {
  connect();
  application_.reset_blocks();
  descriptor.reply_blocks().clear();
  if (listener != nullptr) listener->restart();
}

void DlmsClient::recover(const HdlcException& failure, CosemAttributeDescriptor& descriptor,
                         DlmsClientListener* listener) {
  const std::uint8_t n = failures_++;
  if (n > kMaxRepeats) throw failure;
  switch (failure.code()) {
    case link_layer::kHdlcInvalidLlc:
      return;
    case link_layer::kHdlcDisconnectedMode:
      reconnect_and_restart(descriptor, listener);
      return;
    default:
      throw failure;
  }
}

void DlmsClient::recover(const DlmsException& failure, CosemAttributeDescriptor& descriptor,
                         DlmsClientListener* listener) {
  const std::uint8_t n = failures_++;
  switch (failure.code()) {
    case 6:
      if (n >= kMaxRepeats) break;
      disconnect();
      sleeper().sleep_for(kReconnectWait);
      reconnect_and_restart(descriptor, listener);
      return;
    default:
      break;
  }
  throw failure;
}

}  // namespace sdk::dlms
