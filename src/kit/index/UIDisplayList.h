#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Shows some of its object's children, chosen by name or by sibling index, and hides all the others.
class UIDisplayList : public Behaviour<UIDisplayList> {
public:
    using Visit = std::function<void(Object& child)>;

    void SetDisplay(const std::vector<std::string>& nameList);
    void SetDisplay(std::string name) { SetDisplay(std::vector{std::move(name)}); }
    void SetDisplay(const std::vector<int>& indexList);
    void SetDisplay(int index) { SetDisplay(std::vector{index}); }

    // A child counts as shown by its own switch, even while the list is hidden.
    void ForEachDisplayChild(const Visit& callback) const;
    std::vector<Ref<Object>> GetDisplayObjects() const;
    Ref<Object> GetDisplayFirst() const;
    /// Does nothing: the list keeps no state that could be out of date.
    void UpdateDisplayChild(const Visit& /*callback*/) const {}
};

}  // namespace kit
