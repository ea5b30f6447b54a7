#pragma once
// DLMS/COSEM clients kept open between calls, and the session kind of the
// runner that borrows one for a call instead of opening its own.
//
// The table maps a key (the request's endpoint) to an entry. An entry is
// owned jointly by the table and the calls using it, and each call holds the
// entry's own lock for the whole call: two calls on one key run one after the
// other, and a call that erases the entry (a disconnect) never frees a client
// another call is using. Entries unused for `idle` are dropped (looked for when
// a new key comes, at most every quarter of `idle`), and at most
// `max_entries` are kept: when the table is full the least recently used idle
// entry makes room, and a call finds no room only when every entry is busy.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "dlms/client/dlms_client.h"
#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/link_layer/link_layer.h"
#include "services/runner/rpc_runner.h"
#include "utils/waits.h"

namespace tvx::runner {

// One kept client with everything it is built on. The link layer and the
// parameter record refer to the transport and listener slots, not to their
// contents, so each call plugs in its own transport and listener.
class KeptDlmsEntry {
 public:
  KeptDlmsEntry() = default;
  KeptDlmsEntry(const KeptDlmsEntry&) = delete;
  KeptDlmsEntry& operator=(const KeptDlmsEntry&) = delete;
  ~KeptDlmsEntry();

  bool has_client() const { return client_ != nullptr; }
  sdk::dlms::DlmsClient& client() { return *client_; }
  const sdk::dlms::DlmsClientSettings& settings() const { return settings_; }
  // Builds, in order, the HDLC parameters, the link layer, the parameter
  // record and the client; each replaces (and destroys) its predecessor.
  void create_client(const sdk::dlms::DlmsClientSettings& settings, const sdk::dlms::HdlcParameters& hdlc,
                     const sdk::dlms::DlmsClientParams::LlsPassword& default_lls_password);
  void drop_client();

  sdk::dlms::link_layer::PhyHandle& transport() { return transport_; }
  sdk::dlms::DlmsDataListenerSlot& data_listener() { return data_listener_; }

 private:
  // Destroyed from the bottom up: the client first, the slots last.
  sdk::dlms::link_layer::PhyHandle transport_;
  sdk::dlms::DlmsDataListenerSlot data_listener_;
  std::unique_ptr<sdk::dlms::DlmsClientParams> client_params_;
  std::unique_ptr<sdk::dlms::link_layer::LinkLayer> link_layer_;
  std::unique_ptr<sdk::dlms::HdlcParameters> hdlc_;
  sdk::dlms::DlmsClientSettings settings_;
  std::unique_ptr<sdk::dlms::DlmsClient> client_;
};

// No entry could be made: every one of the table's entries is in use.
class KeptDlmsClientsFull : public std::exception {
 public:
  const char* what() const noexcept override { return "KeptDlmsClientsFull"; }
};

class KeptDlmsClients {
 public:
  struct Limits {
    std::size_t max_entries = 1024;
    std::chrono::steady_clock::duration idle = std::chrono::minutes(30);
  };

  struct Slot;  // an entry with its lock and bookkeeping

  // The entry of one key for one call, locked while the lease lives.
  class Lease {
   public:
    Lease(KeptDlmsClients& table, std::string key, std::shared_ptr<Slot> slot);
    Lease(Lease&&) noexcept;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    KeptDlmsEntry& entry();
    const std::string& key() const { return key_; }
    // Takes the entry out of the table; it is destroyed when the last call
    // holding it lets go.
    void erase();

   private:
    KeptDlmsClients* table_;
    std::string key_;
    std::shared_ptr<Slot> slot_;
    std::unique_lock<std::mutex> lock_;
  };

  KeptDlmsClients();
  explicit KeptDlmsClients(Limits limits, sdk::utils::Clock& clock = sdk::utils::system_clock());
  ~KeptDlmsClients();
  KeptDlmsClients(const KeptDlmsClients&) = delete;
  KeptDlmsClients& operator=(const KeptDlmsClients&) = delete;

  // The key's entry, made on first use; waits while another call holds it.
  // KeptDlmsClientsFull when the table is full of busy entries.
  Lease lease(const std::string& key);
  std::size_t size() const;

 private:
  std::shared_ptr<Slot> slot_of(const std::string& key);
  void make_room();  // under mutex_
  void erase(const std::string& key, const Slot* slot);
  void touch(Slot& slot);

  Limits limits_;
  sdk::utils::Clock& clock_;
  mutable std::mutex mutex_;
  std::chrono::steady_clock::time_point last_sweep_;
  std::unordered_map<std::string, std::shared_ptr<Slot>> slots_;
};

// Session kind of the runner: the call's transport plugged into a kept client.
class KeptDlmsClient {
 public:
  struct Options {
    KeptDlmsClients* table = nullptr;
    std::string key;
    // Plain APDUs of this call go here.
    sdk::dlms::DlmsDataListenerSlot data_listener;
    // Settings from the request; run inside the call, so that a bad setting
    // gets its reason code like any failure.
    std::function<sdk::dlms::DlmsClientSettings()> settings;
    std::function<sdk::dlms::HdlcParameters(const sdk::dlms::DlmsClientSettings&)> hdlc;
    sdk::dlms::DlmsClientParams::LlsPassword default_lls_password = sdk::dlms::DlmsClientParams::kDefaultLlsPassword;
  };

  // Leases the key's entry, plugs the call's transport and listener into it,
  // makes its client when it has none, and when the request's settings
  // differ from the client's, disconnects the old client over this transport
  // and makes a new one.
  KeptDlmsClient(CallEdge& edge, const Options& options);
  // Hands the transport back to the call, which closes it.
  ~KeptDlmsClient();
  KeptDlmsClient(const KeptDlmsClient&) = delete;
  KeptDlmsClient& operator=(const KeptDlmsClient&) = delete;

  KeptDlmsEntry& entry() { return lease_.entry(); }
  sdk::dlms::DlmsClient& client() { return entry().client(); }
  // Drops the entry from the table (after a disconnect).
  void forget() { lease_.erase(); }

 private:
  CallEdge& edge_;
  KeptDlmsClients::Lease lease_;
};

}  // namespace tvx::runner
