#pragma once

#include <optional>
#include <string>

namespace engine {

/// Where an http or https address leads, as the transport itself reads it.
struct Origin {
    /// Nothing for a malformed address or another scheme.
    static std::optional<Origin> Of(const std::string& address);

    /// This machine, by a name that needs no look-up.
    bool loopback() const;
    /// Nobody on the way can read along: it is https, or never leaves this machine.
    bool confidential() const { return encrypted || loopback(); }
    bool operator==(const Origin&) const = default;

    bool encrypted = false;
    std::string host;
    std::string port;
};

}  // namespace engine
