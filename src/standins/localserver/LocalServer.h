#pragma once

#include <memory>
#include <string>

#include "standins/localserver/LocalApi.h"

namespace standins {

/// Serves `LocalApi` and its pictures on a free loopback port, on threads of its own, for as long as it lives.
class LocalServer {
public:
    /// Throws `std::runtime_error` if it cannot listen.
    explicit LocalServer(LocalServerConfig config);
    ~LocalServer();

    /// Without a closing slash.
    const std::string& baseUrl() const { return baseUrl_; }

private:
    struct Workings;

    std::unique_ptr<Workings> workings_;
    std::string baseUrl_;
};

}  // namespace standins
