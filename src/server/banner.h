#pragma once
#include <string>

namespace tvx {

// Block-letter product name printed at start-up (714 characters).
extern const std::string kBanner;

}  // namespace tvx
