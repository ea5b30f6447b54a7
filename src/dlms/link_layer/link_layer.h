#pragma once
// The link layer between the DLMS client and one transport: the shared opening
// loop (link connection, then the association exchange) and the
// information-frame exchange with its bounded retries. HDLC and the DLMS
// wrapper derive from it and provide the framing.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dlms/client_settings.h"
#include "dlms/link_layer/info_log.h"
#include "dlms/link_layer/waits.h"
#include "phy/phy.h"

namespace sdk::dlms::link_layer {

// The caller owns the transport through this handle; link layers keep a
// reference to it.
using PhyHandle = std::unique_ptr<sdk::phy::Phy>;

class LinkLayerErrorUnknownType : public std::exception {
 public:
  const char* what() const noexcept override { return "LinkLayerErrorUnknownType"; }
};

// The association steps that the opening loop drives (the client's
// application layer implements them).
class AssociationDriver {
 public:
  virtual ~AssociationDriver() = default;
  virtual void reset_association() = 0;
  virtual std::vector<std::uint8_t> make_association_request() = 0;
  // True when the association is complete.
  virtual bool check_association_response(const std::vector<std::uint8_t>& reply) = 0;
};

class LinkLayer {
 public:
  // Attempts of one exchange, whatever the retry setting.
  static constexpr int kMaxExchangeAttempts = 30;
  // Association failures recovered before the next one is passed on.
  static constexpr int kMaxOpeningRecoveries = 4;
  static constexpr std::chrono::milliseconds kTransportRetryWait{1000};
  static constexpr std::chrono::milliseconds kReconnectWait{3000};

  explicit LinkLayer(const DlmsClientSettings& settings);
  virtual ~LinkLayer() = default;
  LinkLayer(const LinkLayer&) = delete;
  LinkLayer& operator=(const LinkLayer&) = delete;

  // Connects the link, then runs the association until it is complete.
  virtual void open(AssociationDriver& association);
  virtual void connect(int communication_mode) = 0;
  virtual void disconnect() = 0;
  // One received APDU, framing and gateway header removed.
  virtual std::vector<std::uint8_t> read_information_frame() = 0;
  virtual void set_logical_address(std::uint16_t logical_address) = 0;
  virtual int phy_kind() const = 0;
  virtual PhyHandle& phy() = 0;
  virtual void prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool unnumbered) = 0;
  virtual void send_information_frame() = 0;
  // Sends the APDU and returns the reply, re-sending the same frame after
  // transport time-outs and failures within the retry bounds.
  virtual std::vector<std::uint8_t> exchange(const std::uint8_t* data, std::uint16_t length, bool unnumbered);
  // Makes the APDU of a request.
  using RequestBuilder = std::function<std::vector<std::uint8_t>()>;
  // As `exchange`, with the APDU that `build` makes. Where the meter would not
  // know a frame sent again as a repeat (the wrapper, UI frames), each attempt
  // after a time-out sends a newly built APDU, so that a ciphered request
  // takes a new invocation counter and is never refused as a replay; a
  // numbered HDLC frame is sent again as it was.
  std::vector<std::uint8_t> exchange_built(const RequestBuilder& build, bool unnumbered);
  // A request that may act (SET, ACTION): sent once where the meter cannot
  // tell a repeat from a new request; elsewhere as `exchange`.
  std::vector<std::uint8_t> exchange_acting(const std::uint8_t* data, std::uint16_t length, bool unnumbered);
  // Whether the meter knows a frame sent again as a repeat of the last one
  // (HDLC: the same N(S)) and answers it without acting twice.
  virtual bool repeats_are_recognised(bool /*unnumbered*/) const { return false; }

  void enable_gateway(const std::string& address);
  bool gateway_enabled() const { return gateway_enabled_; }
  const std::vector<std::uint8_t>& gateway_address() const { return gateway_address_; }
  std::uint16_t retries() const { return retries_; }
  int communication_mode() const { return communication_mode_; }

  void set_sleeper(Sleeper& sleeper) { sleeper_ = &sleeper; }
  // Every later wait of this link layer, and of a client over it that has no
  // sleeper of its own, ends as soon as the call is cancelled.
  void set_cancellation(std::shared_ptr<sdk::phy::PhyCallbacks> callbacks);
  Sleeper& sleeper() { return *sleeper_; }
  void set_clock(Clock& clock) { clock_ = &clock; }
  void set_log(InfoLog log) { log_ = std::move(log); }
  void set_log_sink(InfoLog::Sink sink) { log_.set_sink(std::move(sink)); }

 protected:
  Clock& clock() { return *clock_; }
  const InfoLog& log() const { return log_; }

 private:
  bool check_association_reply(AssociationDriver& association, const std::vector<std::uint8_t>& reply);
  void prepare_built(const RequestBuilder& build, bool unnumbered);
  // The attempts of one exchange of the prepared frame; `prepare_again`, when
  // given, prepares the frame anew before each repeated attempt.
  std::vector<std::uint8_t> send_and_read(const std::function<void()>& prepare_again);
  void reconnect(AssociationDriver& association);

  std::uint16_t retries_;
  bool gateway_enabled_;
  std::vector<std::uint8_t> gateway_address_;
  int communication_mode_;
  Sleeper* sleeper_ = &system_sleeper();
  std::unique_ptr<Sleeper> cancellable_sleeper_;
  Clock* clock_ = &system_clock();
  InfoLog log_;
};

}  // namespace sdk::dlms::link_layer
