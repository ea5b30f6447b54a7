#include "services/runner/abnt_link.h"

namespace tvx::runner {

AbntLink::AbntLink(CallEdge& edge, const Options& options)
    : settings_(options.settings ? options.settings() : sdk::abnt::AbntClientSettings{}),
      client_(std::make_unique<sdk::abnt::AbntClient>(settings_, *edge.phy)) {}

}  // namespace tvx::runner
