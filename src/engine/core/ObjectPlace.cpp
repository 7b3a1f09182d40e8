// Where an object is. World places are worked out when asked for, and kept until something above them moves.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/PlaceWatch.h"

namespace engine {

void Object::SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

Quaternion Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->fromWorld().Point(position) : position);
}

void Object::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

const Affine& Object::fromWorld() const {
    const Affine& world = toWorld();
    if (std::exchange(inverseStale_, false)) fromWorld_ = world.Inverse();
    return fromWorld_;
}

void Object::MarkMoved() {
    // What is stale has only stale objects below it.
    if (std::exchange(worldStale_, true)) return;
    PlaceWatch::NoteMove(*this);
    // The children lie apart in memory: all are asked for at once rather than waited for one by one.
    for (const Object* each : children_) __builtin_prefetch(&each->worldStale_);
    for (Object* each : children_) each->MarkMoved();
}

void Object::RefreshWorld() const {
    const Vector3 scale = localScale_;
    const bool upright = localRotation_.x == 0 && localRotation_.y == 0 && localRotation_.z == 0;
    if (upright && parent_) {
        const Affine& above = parent_->toWorld();
        toWorld_ = {above.x * scale.x, above.y * scale.y, above.z * scale.z, above.Point(localPosition_)};
    } else {
        const Affine local = Affine::Compose(localPosition_, localRotation_, scale);
        toWorld_ = parent_ ? parent_->toWorld() * local : local;
    }
    worldStale_ = false;
    inverseStale_ = true;
    ++placeVersion_;
}

}  // namespace engine
