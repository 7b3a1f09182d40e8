#pragma once

#include <set>

#include "engine/core/Object.h"
#include "foundation/Floor.h"

namespace foundation {

/// Named flags that stay set until the end of the frame, for code that polls.
class AutoTrigger {
public:
    /// The flags are cleared for as long as `host` exists.
    explicit AutoTrigger(Ref<Object> host);

    void SetTrigger(std::string name) { _boolCaches->insert(std::move(name)); }
    bool GetTrigger(const std::string& name) const { return _boolCaches->contains(name); }

private:
    using Names = std::set<std::string>;

    static Task<> ClearEachFrame(std::weak_ptr<Names> names);

    std::shared_ptr<Names> _boolCaches = std::make_shared<Names>();
};

}  // namespace foundation
