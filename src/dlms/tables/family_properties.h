#pragma once
// Property objects bound to one row of the Jvx or Selvanto NG property table,
// with the rows in their executable form (DlmsPropertyCtx with the special
// readers, writers and converters) and the family look-ups.
#include "dlms/property/cosem_property.h"
#include "dlms/tables/property_rows.h"

namespace sdk::dlms::tables {

// A property bound to one row of a family's table: reads, writes and
// executes at the row's address with the row's reader and writer.
class RowBoundProperty : public DlmsBasicProperty {
 public:
  // The row must outlive the property (rows of the static tables do).
  explicit RowBoundProperty(const DlmsPropertyCtx* row)
      : DlmsBasicProperty(row->type, row->format, row->reader, row->writer), row_(row) {}

  void read(DlmsClient& client, ValueOut out) { DlmsBasicProperty::read(client, row_->ln, out); }
  void write(DlmsClient& client, ValueIn value) { DlmsBasicProperty::write(client, row_->ln, value); }
  void exec(DlmsClient& client, ValueIn value) { DlmsBasicProperty::exec(client, row_->ln, value); }
  using DlmsBasicProperty::exec;
  using DlmsBasicProperty::read;
  using DlmsBasicProperty::write;
  const DlmsPropertyCtx* row() const { return row_; }

 private:
  const DlmsPropertyCtx* row_;
};

}  // namespace sdk::dlms::tables

namespace sdk::jvx {

class JvxDlmsProperties : public dlms::tables::RowBoundProperty {
 public:
  using RowBoundProperty::RowBoundProperty;

  // Jvx330ErrorCommandNotFound for an id outside the table.
  static const dlms::DlmsPropertyCtx& find_property(SimpleCmdID id);
  // kUnknownJvxCommandId (228) for an address outside the table.
  static SimpleCmdID command_id_of(const dlms::cosem::LnDescriptorCtx& address);
  // The empty address for an id outside the table.
  static dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdID id);
  static void build_lookup_tables();
};

}  // namespace sdk::jvx

namespace sdk::selvanto_ng {

class SelvantoNgDlmsProperties : public dlms::tables::RowBoundProperty {
 public:
  using RowBoundProperty::RowBoundProperty;

  // SelvantoNgErrorCommandNotFound for an id outside the table.
  static const dlms::DlmsPropertyCtx& find_property(SimpleCmdId id);
  // kUnknownSelvantoNgCommandId (395) for an address outside the table.
  static SimpleCmdId command_id_of(const dlms::cosem::LnDescriptorCtx& address);
  static dlms::cosem::LnDescriptorCtx descriptor_of(SimpleCmdId id);
  static void build_lookup_tables();
};

}  // namespace sdk::selvanto_ng
