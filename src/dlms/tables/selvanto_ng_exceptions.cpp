#include "dlms/tables/selvanto_ng_exceptions.h"

namespace sdk::selvanto_ng {
namespace {

struct ReasonNameRow {
  int32_t code;
  const char* name;
};

constexpr ReasonNameRow kReasonNameRows[] = {
#define TVX_REASON(name, code) {code, #name},
#include "dlms/tables/reason_rows.inc"
#undef TVX_REASON
};

exceptions::ReasonNameTable make_reason_names() {
  exceptions::ReasonNameTable names;
  for (const auto& row : kReasonNameRows) names.emplace(row.code, row.name);
  return names;
}

}  // namespace

const exceptions::ReasonNameTable& exception_reason_names() {
  static const exceptions::ReasonNameTable names = make_reason_names();
  return names;
}

SelvantoNgExceptions::SelvantoNgExceptions(const int32_t& kind, const SelvantoNgExceptionReason& reason)
    : TarvexSDKExceptions(kSelvantoNgGroupCode, kind, reason, &exception_reason_names(),
                          name_of(exception_reason_names(), reason), std::string()) {}

}  // namespace sdk::selvanto_ng
