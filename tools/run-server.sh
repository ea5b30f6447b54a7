#!/usr/bin/env bash
# Installs what is missing, builds the server and starts it on port 50051
# (or the port given as the first argument), in the current directory.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
configure_and_build --target tarvexsdk_server
exec "$BUILD_DIR/src/server/tarvexsdk_server" "${1:-50051}"
