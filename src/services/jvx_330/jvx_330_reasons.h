#pragma once
// The family's failure classes as data: which class, its reason code, and
// which list gave the code.
#include <exception>

namespace tvx::jvx_330 {

struct Jvx330ReasonRow {
  enum class Source {
    handler,   // the device handler's catch list
    file_par,  // only the parameter-file handler's list names it
    namesake,  // no list: the reason of the same name
    generic,   // no list and no namesake: reason 0, logged
  };
  bool (*matches)(const std::exception&);
  void (*raise)();  // throws one object of the class
  int code;
  Source source;
};

// The first row whose class the failure is; null for any other failure.
const Jvx330ReasonRow* find_jvx330_reason(const std::exception& failure);

// Every row, in catch order.
const Jvx330ReasonRow* jvx330_reason_rows_begin();
const Jvx330ReasonRow* jvx330_reason_rows_end();

}  // namespace tvx::jvx_330
