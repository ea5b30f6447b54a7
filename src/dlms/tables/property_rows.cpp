#include "dlms/tables/property_rows.h"

#include <iterator>
#include <unordered_map>

#include "dlms/tables/event_names.h"
#include "dlms/tables/jvx_exceptions.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace sdk::dlms::tables {

namespace {

template <typename Row>
cosem::LnDescriptorCtx address_of(const Row& row) {
  return {row.class_id, row.logical_name, row.index};
}

// Command id -> address and address -> command id of one table, walked in
// command-id order so that the last row of a shared address wins.
template <typename Row>
struct DerivedLookups {
  std::unordered_map<int32_t, cosem::LnDescriptorCtx> addresses;
  std::unordered_map<cosem::LnDescriptorCtx, int32_t, cosem::LnDescriptorCtxHash> command_ids;

  DerivedLookups(const Row* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      command_ids[address_of(rows[i])] = rows[i].id;
      addresses[rows[i].id] = address_of(rows[i]);
    }
  }
};

}  // namespace
}  // namespace sdk::dlms::tables

namespace sdk::jvx {
namespace {

#include "dlms/tables/jvx_property_rows.inc"

using Lookups = dlms::tables::DerivedLookups<JvxPropertyRow>;

const Lookups& lookups() {
  static const Lookups tables(kJvxPropertyRows, std::size(kJvxPropertyRows));
  return tables;
}

}  // namespace

const JvxPropertyRow* jvx_property_rows() { return kJvxPropertyRows; }
std::size_t jvx_property_row_count() { return std::size(kJvxPropertyRows); }

const JvxPropertyRow& find_property_row(SimpleCmdID id) {
  // The rows are stored in command-id order with no gap: the id is the index.
  if (id < 0 || static_cast<std::size_t>(id) >= std::size(kJvxPropertyRows)) throw Jvx330ErrorCommandNotFound();
  return kJvxPropertyRows[id];
}

SimpleCmdID command_id_of(const dlms::cosem::LnDescriptorCtx& address) {
  const auto& ids = lookups().command_ids;
  const auto found = ids.find(address);
  return found == ids.end() ? kUnknownJvxCommandId : found->second;
}

dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdID id) {
  const auto& addresses = lookups().addresses;
  const auto found = addresses.find(id);
  return found == addresses.end() ? dlms::cosem::LnDescriptorCtx{} : found->second;
}

std::string convert_text(const JvxPropertyRow& row, const std::string& text) {
  switch (row.special) {
    case JvxSpecial::kStandardEventNames:
      return standard_event_name(text);
    case JvxSpecial::kFraudEventNames:
      return fraud_event_name(text);
    case JvxSpecial::kRelayControlEventNames:
      return relay_control_event_name(text);
    case JvxSpecial::kGridEventNames:
      return grid_event_name(text);
    default:
      return text;
  }
}

void build_lookup_tables() { lookups(); }

}  // namespace sdk::jvx

namespace sdk::selvanto_ng {
namespace {

#include "dlms/tables/selvanto_ng_property_rows.inc"

using Lookups = dlms::tables::DerivedLookups<SelvantoNgPropertyRow>;

const Lookups& lookups() {
  static const Lookups tables(kSelvantoNgPropertyRows, std::size(kSelvantoNgPropertyRows));
  return tables;
}

}  // namespace

const SelvantoNgPropertyRow* selvanto_ng_property_rows() { return kSelvantoNgPropertyRows; }
std::size_t selvanto_ng_property_row_count() { return std::size(kSelvantoNgPropertyRows); }

const SelvantoNgPropertyRow& find_property_row(SimpleCmdId id) {
  if (id < 0 || static_cast<std::size_t>(id) >= std::size(kSelvantoNgPropertyRows)) {
    throw SelvantoNgErrorCommandNotFound();
  }
  return kSelvantoNgPropertyRows[id];
}

SimpleCmdId command_id_of(const dlms::cosem::LnDescriptorCtx& address) {
  const auto& ids = lookups().command_ids;
  const auto found = ids.find(address);
  return found == ids.end() ? kUnknownSelvantoNgCommandId : found->second;
}

dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdId id) {
  const auto& addresses = lookups().addresses;
  const auto found = addresses.find(id);
  return found == addresses.end() ? dlms::cosem::LnDescriptorCtx{} : found->second;
}

std::string convert_text(const SelvantoNgPropertyRow& row, const std::string& text) {
  switch (row.special) {
    case SelvantoNgSpecial::kStandardEventNames:
      return standard_event_name(text);
    case SelvantoNgSpecial::kFraudEventNames:
      return fraud_event_name(text);
    case SelvantoNgSpecial::kRelayEventNames:
      return relay_event_name(text);
    case SelvantoNgSpecial::kGridEventNames:
      return electricity_grid_event_name(text);
    default:
      return text;
  }
}

void build_lookup_tables() { lookups(); }

}  // namespace sdk::selvanto_ng
