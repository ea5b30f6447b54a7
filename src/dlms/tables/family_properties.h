#pragma once
// Property objects bound to one row of the Jvx or Selvanto NG property table,
// with the rows in their executable form (DlmsPropertyCtx with the special
// readers, writers and converters) and the family look-ups.
#include "dlms/property/cosem_property.h"
#include "dlms/tables/property_rows.h"

namespace sdk::jvx {

class JvxDlmsProperties : public dlms::DlmsBasicProperty {
 public:
  // The row must outlive the property (rows of the static table do).
  explicit JvxDlmsProperties(const dlms::DlmsPropertyCtx* row);

  void read(dlms::DlmsClient& client, void* out) { DlmsBasicProperty::read(client, row_->ln, out); }
  void write(dlms::DlmsClient& client, const void* value) { DlmsBasicProperty::write(client, row_->ln, value); }
  void exec(dlms::DlmsClient& client, const void* value) { DlmsBasicProperty::exec(client, row_->ln, value); }
  using DlmsBasicProperty::exec;
  using DlmsBasicProperty::read;
  using DlmsBasicProperty::write;
  const dlms::DlmsPropertyCtx* row() const { return row_; }

  // Jvx330ErrorCommandNotFound for an id outside the table.
  static const dlms::DlmsPropertyCtx& find_property(SimpleCmdID id);
  // kUnknownJvxCommandId (228) for an address outside the table.
  static SimpleCmdID command_id_of(const dlms::cosem::LnDescriptorCtx& address);
  // The empty address for an id outside the table.
  static dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdID id);
  static void build_lookup_tables();

 private:
  const dlms::DlmsPropertyCtx* row_;
};

}  // namespace sdk::jvx

namespace sdk::selvanto_ng {

class SelvantoNgDlmsProperties : public dlms::DlmsBasicProperty {
 public:
  explicit SelvantoNgDlmsProperties(const dlms::DlmsPropertyCtx* row);

  void read(dlms::DlmsClient& client, void* out) { DlmsBasicProperty::read(client, row_->ln, out); }
  void write(dlms::DlmsClient& client, const void* value) { DlmsBasicProperty::write(client, row_->ln, value); }
  void exec(dlms::DlmsClient& client, const void* value) { DlmsBasicProperty::exec(client, row_->ln, value); }
  using DlmsBasicProperty::exec;
  using DlmsBasicProperty::read;
  using DlmsBasicProperty::write;
  const dlms::DlmsPropertyCtx* row() const { return row_; }

  // SelvantoNgErrorCommandNotFound for an id outside the table.
  static const dlms::DlmsPropertyCtx& find_property(SimpleCmdId id);
  // kUnknownSelvantoNgCommandId (395) for an address outside the table.
  static SimpleCmdId command_id_of(const dlms::cosem::LnDescriptorCtx& address);
  static dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdId id);
  static void build_lookup_tables();

 private:
  const dlms::DlmsPropertyCtx* row_;
};

}  // namespace sdk::selvanto_ng
