#pragma once

#include "engine/core/Object.h"
#include "foundation/Floor.h"

namespace foundation {

/// The idle copies of a pool, each at most once; the one that came back last goes out first.
class IdleStack {
public:
    std::size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }
    void clear() { objects_.clear(); }

    /// Hides the object under `holder`, and stacks it.
    void Shelve(Object& object, const Ref<Object>& holder);
    /// An active copy under `holder`, placed like `model`: an idle one, else a new clone. A copy that was destroyed
    /// while it was idle is passed over.
    Object& TakeOut(const Object& model, const Ref<Object>& holder);

private:
    std::vector<Ref<Object>> objects_;
};

}  // namespace foundation
