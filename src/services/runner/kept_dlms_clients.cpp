#include "services/runner/kept_dlms_clients.h"

#include <utility>

#include "call/dlms_stack_context.h"
#include "dlms/link_layer/link_layer_factory.h"

namespace tvx::runner {

// ---- entry ----

KeptDlmsEntry::~KeptDlmsEntry() { drop_client(); }

void KeptDlmsEntry::drop_client() {
  // Each piece refers to the ones below it: the client goes first.
  client_.reset();
  client_params_.reset();
  link_layer_.reset();
  hdlc_.reset();
}

void KeptDlmsEntry::create_client(const sdk::dlms::DlmsClientSettings& settings, const sdk::dlms::HdlcParameters& hdlc,
                                  const sdk::dlms::DlmsClientParams::LlsPassword& default_lls_password) {
  drop_client();
  settings_ = settings;
  hdlc_ = std::make_unique<sdk::dlms::HdlcParameters>(hdlc);
  link_layer_ = sdk::dlms::link_layer::make_link_layer(transport_, settings_, hdlc_.get());
  client_params_ = std::make_unique<sdk::dlms::DlmsClientParams>(settings_, &data_listener_, default_lls_password);
  client_ = tvx::call::make_server_dlms_client(link_layer_.get(), *client_params_, settings_);
}

// ---- table ----

struct KeptDlmsClients::Slot {
  std::mutex lock;  // held by the call using the entry
  KeptDlmsEntry entry;
  // Guarded by the table's mutex:
  std::chrono::steady_clock::time_point last_used;
  int users = 0;  // calls holding or waiting for the entry
  bool erased = false;
};

KeptDlmsClients::KeptDlmsClients() : KeptDlmsClients(Limits{}) {}

KeptDlmsClients::KeptDlmsClients(Limits limits, sdk::utils::Clock& clock)
    : limits_(limits), clock_(clock), last_sweep_(clock.now()) {}

KeptDlmsClients::~KeptDlmsClients() = default;

KeptDlmsClients::Lease KeptDlmsClients::lease(const std::string& key) {
  for (;;) {
    std::shared_ptr<Slot> slot = slot_of(key);
    std::unique_lock<std::mutex> entry_lock(slot->lock);
    bool erased = false;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      erased = slot->erased;
      if (erased) --slot->users;
    }
    // The call before this one erased the entry (a disconnect): start afresh.
    if (erased) continue;
    entry_lock.release();  // the lease takes over the locked mutex
    return Lease(*this, key, std::move(slot));
  }
}

std::shared_ptr<KeptDlmsClients::Slot> KeptDlmsClients::slot_of(const std::string& key) {
  std::lock_guard<std::mutex> guard(mutex_);
  auto found = slots_.find(key);
  if (found == slots_.end()) {
    make_room();
    found = slots_.emplace(key, std::make_shared<Slot>()).first;
    found->second->last_used = clock_.now();
  }
  ++found->second->users;
  return found->second;
}

void KeptDlmsClients::make_room() {
  const auto now = clock_.now();
  // The walk over every entry runs when the table is full or a quarter of the
  // idle time has passed, so filling the table stays linear.
  if (slots_.size() < limits_.max_entries && now - last_sweep_ < limits_.idle / 4) return;
  last_sweep_ = now;
  auto oldest = slots_.end();
  for (auto it = slots_.begin(); it != slots_.end();) {
    Slot& slot = *it->second;
    if (slot.users == 0 && now - slot.last_used >= limits_.idle) {
      slot.erased = true;
      it = slots_.erase(it);
      continue;
    }
    if (slot.users == 0 && (oldest == slots_.end() || slot.last_used < oldest->second->last_used)) oldest = it;
    ++it;
  }
  if (slots_.size() < limits_.max_entries) return;
  if (oldest == slots_.end()) throw KeptDlmsClientsFull();
  oldest->second->erased = true;
  slots_.erase(oldest);
}

void KeptDlmsClients::erase(const std::string& key, const Slot* slot) {
  std::lock_guard<std::mutex> guard(mutex_);
  const auto found = slots_.find(key);
  if (found != slots_.end() && found->second.get() == slot) {
    found->second->erased = true;
    slots_.erase(found);
  }
}

std::size_t KeptDlmsClients::size() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return slots_.size();
}

// ---- lease ----

KeptDlmsClients::Lease::Lease(KeptDlmsClients& table, std::string key, std::shared_ptr<Slot> slot)
    : table_(&table), key_(std::move(key)), slot_(std::move(slot)), lock_(slot_->lock, std::adopt_lock) {}

KeptDlmsClients::Lease::Lease(Lease&& other) noexcept
    : table_(other.table_), key_(std::move(other.key_)), slot_(std::move(other.slot_)), lock_(std::move(other.lock_)) {}

KeptDlmsClients::Lease::~Lease() {
  if (!slot_) return;
  std::lock_guard<std::mutex> guard(table_->mutex_);
  slot_->last_used = table_->clock_.now();
  --slot_->users;
}

KeptDlmsEntry& KeptDlmsClients::Lease::entry() { return slot_->entry; }

void KeptDlmsClients::Lease::erase() { table_->erase(key_, slot_.get()); }

// ---- session kind ----

KeptDlmsClient::KeptDlmsClient(CallEdge& edge, const Options& options)
    : edge_(edge), lease_(options.table->lease(options.key)) {
  KeptDlmsEntry& kept = entry();
  kept.transport() = std::move(edge.phy);
  try {
    kept.data_listener() =
        options.data_listener ? options.data_listener : std::make_shared<sdk::dlms::DlmsDataListenerEmpty>();
    const sdk::dlms::DlmsClientSettings settings = options.settings();
    if (!kept.has_client()) {
      kept.create_client(settings, options.hdlc(settings), options.default_lls_password);
    } else if (settings != kept.settings()) {
      kept.client().disconnect();
      kept.create_client(settings, options.hdlc(settings), options.default_lls_password);
    }
  } catch (...) {
    edge.phy = std::move(kept.transport());
    throw;
  }
}

KeptDlmsClient::~KeptDlmsClient() {
  KeptDlmsEntry& kept = entry();
  edge_.phy = std::move(kept.transport());
  // The listener streams into this call's replies: nothing may reach it later.
  kept.data_listener() = std::make_shared<sdk::dlms::DlmsDataListenerEmpty>();
}

}  // namespace tvx::runner
