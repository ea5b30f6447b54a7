#pragma once
// The address space of the Tolm wrappers: every logical name a wrapper
// addresses, with its interface class, the attribute (or method) and how it
// is reached. A name the wrappers use appears here; looking a name up tells
// which class and attributes it has on a Tolm meter.
#include <array>
#include <cstdint>

namespace tvx::tolm {

enum class Access : std::uint8_t {
  get,     // read (GET)
  set,     // written (SET)
  action,  // a method executed (ACTION); the attribute column is the method
  member,  // kept by its wrapper, not addressed by a wrapper operation
};

struct TolmLogicalName {
  std::uint8_t class_id;
  const char* logical_name;
  std::uint8_t attribute;  // or method; 0 for a member only
  Access access;
};

extern const std::array<TolmLogicalName, 537> kTolmLogicalNames;

// Whether the table lists (class, name, attribute, access).
bool tolm_addresses(std::uint8_t class_id, const char* logical_name, std::uint8_t attribute, Access access);

}  // namespace tvx::tolm
