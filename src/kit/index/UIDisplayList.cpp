/*
 * Switches each child on or off by whether its name or sibling index is listed, and reads those
 * switches afresh to tell which are shown.
 */
#include "kit/index/UIDisplayList.h"

namespace kit {
namespace {

// Each child that matches an entry is shown, even if several share a name. Entries without a match
// are ignored, so an empty list hides all children.
template <class Key, class KeyOf>
void ShowListed(const Object& parent, const std::vector<Key>& listed, KeyOf keyOf) {
    // Goes over a copy, as switching a child may run code that changes the children.
    for (const Ref<Object>& child : parent.CopyChildren()) {
        if (child) child->SetActive(std::ranges::find(listed, std::invoke(keyOf, *child)) != listed.end());
    }
}

}  // namespace

void UIDisplayList::SetDisplay(const std::vector<std::string>& nameList) {
    ShowListed(object(), nameList, &Object::name);
}

void UIDisplayList::SetDisplay(const std::vector<int>& indexList) {
    ShowListed(object(), indexList, &Object::siblingIndex);
}

void UIDisplayList::ForEachDisplayChild(const Visit& callback) const {
    for (const Ref<Object>& child : object().CopyChildren()) {
        // Tested at the child's turn, so one that an earlier callback has hidden is left out.
        if (callback && child && child->active()) callback(*child);
    }
}

std::vector<Ref<Object>> UIDisplayList::GetDisplayObjects() const {
    std::vector<Ref<Object>> shown = object().CopyChildren();
    std::erase_if(shown, [](const Ref<Object>& child) { return !child->active(); });
    return shown;
}

Ref<Object> UIDisplayList::GetDisplayFirst() const {
    const auto children = object().children();
    const auto first = std::ranges::find_if(children, &Object::active);
    return first == children.end() ? nullptr : *first;
}

}  // namespace kit
