#include "kit/layouts/Placing.h"

namespace kit {

Vector3 OnGroundCircle(float radius, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    return Vector3(std::cos(radians), 0, std::sin(radians)) * radius;
}

void ShowFirstChildren(const Object& parent, std::size_t count,
                       const std::function<void(Object&, std::size_t)>& place) {
    // Showing or hiding a child runs its callbacks, which may change the tree.
    const std::vector<Ref<Object>> children = parent.CopyChildren();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Ref<Object>& child = children[index];
        if (child) child->SetActive(index < count);
        if (child && index < count) place(*child, index);
    }
}

}  // namespace kit
