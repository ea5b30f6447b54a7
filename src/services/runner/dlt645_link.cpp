#include "services/runner/dlt645_link.h"

namespace tvx::runner {

Dlt645Link::Dlt645Link(CallEdge& edge, const Options& options)
    : settings_(options.settings ? options.settings() : sdk::dlt645::Dlt645Settings{}),
      client_(std::make_unique<sdk::dlt645::Dlt645Client>(settings_, *edge.phy)) {}

}  // namespace tvx::runner
