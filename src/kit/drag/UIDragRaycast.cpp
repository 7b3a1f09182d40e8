/*
 * Moves an icon with the finger and casts a ray from the main camera through it. Drag events move
 * the icon and set the flag; OnFrame casts while the flag is up, and the release casts once more.
 * A hit goes to the manager first and then, if the tags allow it, to the receiver on its target.
 */
#include "kit/drag/UIDragRaycast.h"

#include "kit/drag/DragRaycastManager.h"
#include "kit/drag/DragRaycastReceiver.h"

namespace kit {

void UIDragRaycast::Wake() {
    if (mIcon) return;
    mIcon = Object::Create("Icon");
    mIcon->SetParent(object());
}

void UIDragRaycast::OnDrag(const PointerEvent& event) {
    isDragging = true;
    FollowFinger(event.position);
}

void UIDragRaycast::OnEndDrag(const PointerEvent& event) {
    isDragging = false;
    FollowFinger(event.position);
    // The cast must come before the icon goes back, or the drop would be tested at its resting
    // place.
    CastThroughIcon();
    ReturnIcon();
}

void UIDragRaycast::OnFrame() {
    // Casting by frame, not by drag event, lets a finger held still go on hitting, so a receiver's
    // countdown does not run out.
    if (isDragging) CastThroughIcon();
}

void UIDragRaycast::OnDisable() {
    // A hidden dragger never hears the release, and would go on casting when it is shown again.
    if (std::exchange(isDragging, false)) ReturnIcon();
}

void UIDragRaycast::FollowFinger(Vector2 finger) {
    if (mIcon) mIcon->SetPosition({finger + offset, 0});
}

void UIDragRaycast::ReturnIcon() {
    if (mIcon) mIcon->SetLocalPosition(Vector3(0));
}

void UIDragRaycast::CastThroughIcon() {
    const auto camera = Camera::main();
    if (!camera || !mIcon) return;
    const auto hit = Collider3D::RayCast(camera->ScreenPointToRay(mIcon->position()));
    _lastRaycastHit = hit.value_or(RayHit3D{});
    if (hit) OnRaycastHit(_lastRaycastHit);
}

void UIDragRaycast::OnRaycastHit(const RayHit3D& hit) {
    if (DragRaycastManager::Instance) DragRaycastManager::Instance->OnRaycastHit(hit);
    const Ref<Object> target = hit.target();
    const auto receiver = target ? target->Get<IDragRaycastReceiver>() : nullptr;
    if (!receiver) return;
    const std::string tag = receiver->GetReceiveTag();
    if (tag.empty() || std::ranges::find(emitTags, tag) != emitTags.end()) receiver->OnHitRayCast(hit);
}

}  // namespace kit
