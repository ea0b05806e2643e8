// The entry to libbaccarat.so: what a host calls once it has loaded the library.
#pragma once

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "core/HostBridge.h"
#include "engine/Application.h"
#include "engine/net/Transport.h"

namespace baccarat {

struct LaunchOptions {
    HostBridge* host = nullptr;  ///< Must outlive the application.
    std::string serverHost = build::kServerHost;
    std::shared_ptr<engine::Transport> transport;  ///< None: real sockets.
};

/// The host launches the application once it has made an engine, and destroys it before that engine.
std::unique_ptr<engine::Application> createApplication(LaunchOptions options);

}  // namespace baccarat
