#pragma once
#include <cstdint>

namespace tvx {

// Starts the log, builds the start-up tables, creates and registers every
// service, listens on 0.0.0.0:<port> and serves until SIGINT or SIGTERM.
// Returns the process exit status.
int run_server(std::int32_t port);

}  // namespace tvx
