#pragma once
// The DLMS client: GET, SET and ACTION of COSEM attributes and methods over
// a link layer, collecting reply blocks. A GET recovers from the transient
// failures of the recovery table (repeat, reconnect), each bounded; a SET or
// ACTION is never sent twice, and an answer of the meter (a result, a
// rejection, an exception response) is reported at once.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "dlms/client/application_layer.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/link_layer/link_layer.h"
#include "dlms/link_layer/waits.h"
#include "dlms/obis.h"
#include "dlms/parser.h"
#include "dlms/serializer.h"

namespace sdk::dlms {

// Told of every block a GET receives.
class DlmsClientListener {
 public:
  virtual ~DlmsClientListener() = default;
  // The descriptor's queue of reply data; the listener may consume from it.
  virtual bool on_data(ReplyBlocks& blocks) = 0;
  virtual bool is_finished() { return finished_; }
  virtual void set_finished(bool finished) { finished_ = finished; }
  // The read starts over: parse the queue afresh at the next on_data.
  virtual void restart() { started_ = true; }

 protected:
  bool started_ = false;
  bool finished_ = false;
};

class DlmsClientListenerEmpty : public DlmsClientListener {
 public:
  bool on_data(ReplyBlocks&) override { return true; }
};

using DlmsWriter = std::function<void(DlmsSerializer&)>;

class DlmsClient {
 public:
  static constexpr std::size_t kRequestWriterBytes = 2500;
  static constexpr std::size_t kReplyAreaBytes = 600;
  static constexpr std::chrono::milliseconds kReconnectWait{1000};
  // Failures of one call tolerated before the next is raised (n = 0..3):
  // one budget per call, which a good block does not renew.
  static constexpr std::uint8_t kMaxRepeats = 3;
  // Replies of other requests passed over while waiting for this one's.
  static constexpr int kMaxRepliesPassedOver = 8;

  // `link`, `params` and `counters` must outlive the client; the client owns
  // none of them. The server's store and log come from the call layer
  // (call/dlms_stack_context.h).
  DlmsClient(link_layer::LinkLayer* link, DlmsClientParams& params, const DlmsClientSettings& settings,
             InvocationCounterStore& counters, InfoLog log = {});
  virtual ~DlmsClient() = default;
  DlmsClient(const DlmsClient&) = delete;
  DlmsClient& operator=(const DlmsClient&) = delete;

  virtual void connect();
  // Never raises; the client is not connected afterwards.
  virtual void disconnect();
  // The returned reader is the client's own, valid until its next request.
  virtual DlmsParser& get(CosemAttributeDescriptor& descriptor, DlmsWriter access, DlmsClientListener& listener);
  virtual DlmsParser& set(CosemAttributeDescriptor& descriptor, DlmsWriter value);
  virtual DlmsParser& action(CosemAttributeDescriptor& descriptor, DlmsWriter parameters);

  bool connected() const { return connected_; }
  void set_unnumbered_frames(bool unnumbered) { unnumbered_frames_ = unnumbered; }
  bool unnumbered_frames() const { return unnumbered_frames_; }
  const DlmsClientSettings& settings() const { return settings_; }
  DlmsApplicationLayer& application_layer() { return application_; }
  // Unset, the client waits as its link layer does.
  void set_sleeper(link_layer::Sleeper& sleeper) { sleeper_ = &sleeper; }
  // The client's waits; the interface classes wait through them too.
  link_layer::Sleeper& sleeper() { return sleeper_ != nullptr ? *sleeper_ : link_->sleeper(); }

 private:
  enum class Service { Get, Set, Action };

  DlmsParser& run(Service service, CosemAttributeDescriptor& descriptor, const DlmsWriter& writer,
                  DlmsClientListener* listener);
  bool cycle(Service service, CosemAttributeDescriptor& descriptor, const DlmsWriter& writer);
  std::vector<std::uint8_t> build_request(Service service, const CosemAttributeDescriptor& descriptor);
  bool exchange_and_decode(Service service, CosemAttributeDescriptor& descriptor);
  bool decode(Service service, CosemAttributeDescriptor& descriptor, const std::vector<std::uint8_t>& reply);
  // decode, reading the next frame instead of a reply to another request.
  bool decode_own_reply(Service service, CosemAttributeDescriptor& descriptor, std::vector<std::uint8_t> reply);
  template <typename Failure>
  bool reread(Service service, CosemAttributeDescriptor& descriptor, const Failure& first);
  void recover(const link_layer::HdlcException& failure, CosemAttributeDescriptor& descriptor,
               DlmsClientListener* listener);
  void recover(const DlmsException& failure, CosemAttributeDescriptor& descriptor, DlmsClientListener* listener);
  void reconnect_and_restart(CosemAttributeDescriptor& descriptor, DlmsClientListener* listener);

  bool connected_ = false;
  DlmsApplicationLayer application_;
  link_layer::LinkLayer* link_;
  DlmsClientSettings settings_;
  std::array<std::uint8_t, kReplyAreaBytes> reply_area_{};
  DlmsParser reader_;
  std::vector<std::uint8_t> writer_area_;
  DlmsSerializer writer_;
  std::uint8_t failures_ = 0;
  bool unnumbered_frames_ = false;
  link_layer::Sleeper* sleeper_ = nullptr;
};

}  // namespace sdk::dlms
