#pragma once

#include <gmock/gmock.h>

#include "engine/core/Object.h"
#include "server/manager/AdsPort.h"
#include "server/manager/RedBagPort.h"
#include "server/manager/RewardRequest.h"
#include "tests/server/support/ServerFixture.h"

namespace server {

/// Notes how its claim answers it.
struct NotedRequest : RewardRequest {
    NotedRequest(std::vector<std::string>& noted, std::string earning = {})
        : RewardRequest(std::move(earning)), calls(noted) {}
    void Granted(const RewardResponseData& answer) override;
    void End(bool success, const std::optional<RewardResponseData>& answer) override;
    std::vector<std::string>& calls;
};

/// Adds the server floor's own windows, and notes what the manager asks of the floors above.
class ManagerFixture : public ServerFixture {
protected:
    ManagerFixture();
    /// The ports note into this fixture, and must not outlive it.
    ~ManagerFixture() override;

    /// Leaves the account as an earlier launch would have, with earning on.
    void SaveLogin();
    /// The texts of the toast that is showing, and of those that wait their turn.
    std::vector<std::string> Toasts() const;

    /// The calls to the two ports and the global events raised, in order.
    std::vector<std::string> calls;
    /// Present while the red bag is open.
    std::optional<CompletionSource<>> redBag;
    Ref<Object> canvas;
};

}  // namespace server
