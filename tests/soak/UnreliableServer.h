#pragma once

#include <memory>
#include <string>

#include "standins/localserver/LocalApi.h"

namespace soak {

/// The local server on a bad day. Once the first login is through, it drops, garbles and refuses some answers, lets the
/// token expire, and hands out ad units that do not fill or fail to display.
class UnreliableServer {
public:
    explicit UnreliableServer(const standins::LocalServerConfig& config);
    ~UnreliableServer();

    /// The settings that send a game here, and make its ad units as unreliable.
    std::string Settings() const;
    int requests() const;
    int mishaps() const;

private:
    struct Workings;
    std::unique_ptr<Workings> workings_;
};

}  // namespace soak
