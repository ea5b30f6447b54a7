#pragma once
// The ABNT link's failure classes and the AbntException.AbntExceptionResult
// each stands for, in the order the ABNT families' catch lists try them:
// the session set-up's refusals, then the link's own failures and the
// meter's occurrences.
#include <exception>
#include <optional>

namespace tvx::abnt_kit {

// The reason of an ABNT link failure; nothing for any other failure.
std::optional<int> abnt_layer_result(const std::exception& failure);

}  // namespace tvx::abnt_kit
