/*
 * Drags a UI item whose icon casts a ray into a 3D scene, where a receiver hears hits while the
 * icon is over its collider and an exit some frames after the drop. The fixture provides a
 * perspective camera, a crate with collider and receiver, and counters fed by the receiver's
 * events. DropReaches performs a whole drag for tests that ask whether a hit came at all; the
 * others move the pointer stepwise because the number of frames matters.
 */
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "kit/drag/DragRaycastManager.h"
#include "kit/drag/DragRaycastReceiver.h"
#include "kit/drag/UIDragRaycast.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

class DragRaycast : public testing::Test {
protected:
    DragRaycast() {
        camera.orthographic = false;
        crate.SetPosition({2, 1, 10});
        receiver.onRaycastHit.Listen([this] { ++hits; });
        receiver.onRaycastExit.Listen([this] { ++exits; });
    }
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    Vector2 OverCrate() const { return camera.WorldToScreenPoint(crate.position()); }
    bool DropReaches() {
        // The count is cleared first so that hits of an earlier drag cannot pass for this one.
        hits = 0;
        Drag(CenterOf(dragger.object()), OverCrate());
        return hits > 0;
    }

    Camera& camera = Object::Create("camera").Add<Camera>();
    Object& crate = Object::Create("crate");
    BoxCollider3D& collider = crate.Add<BoxCollider3D>();
    DragRaycastReceiver& receiver = crate.Add<DragRaycastReceiver>();
    UIDragRaycast& dragger = AddBox(MakeCanvas(), "item", {0, -700}).Add<UIDragRaycast>();
    int hits = 0;
    int exits = 0;
};

TEST_F(DragRaycast, AHoveringIconHitsInEveryFrameAndTheExitFollowsTheDrop) {
    dragger.offset = {0, 300};
    // The icon floats 300 above the finger, so the finger must stay 300 below the crate to bring
    // the icon over it.
    const Vector2 finger = OverCrate() - dragger.offset;
    PressAt(CenterOf(dragger.object()));
    MovePointerTo(OverCrate());
    EXPECT_EQ(hits, 0) << "the ray goes through the icon, not the finger";

    MovePointerTo(finger);
    RunFrames(59);
    EXPECT_TRUE(Near(dragger.mIcon->position(), {OverCrate(), 0}));
    // The move itself accounts for one hit and the 59 frames for the rest.
    EXPECT_EQ(hits, 60);

    // The drop adds one last hit, making 61, and the icon is back at its item at once. The
    // receiver stays hit for three more frames and has let go by the seventh, with a single exit.
    ReleaseAt(finger);
    EXPECT_EQ(dragger.mIcon->position(), dragger.object().position());
    RunFrames(3);
    EXPECT_TRUE(receiver.isRaycastHit);
    EXPECT_EQ(exits, 0);
    RunFrames(4);
    EXPECT_FALSE(receiver.isRaycastHit);
    RunSeconds(1);
    EXPECT_EQ(hits, 61);
    EXPECT_EQ(exits, 1);
}

TEST_F(DragRaycast, ATaggedReceiverHearsOnlyDraggersThatListItsTag) {
    dragger.emitTags = {"key"};
    // A receiver without a tag accepts any dragger, even one that lists tags.
    EXPECT_TRUE(DropReaches());
    receiver.receiveTag = "food";
    EXPECT_FALSE(DropReaches());
    dragger.emitTags.emplace_back("food");
    EXPECT_TRUE(DropReaches());
}

TEST_F(DragRaycast, AColliderSpeaksForItsBodyAndTheHookSeesEveryHit) {
    struct Hook : Behaviour<Hook, DragRaycastManager> {
        void OnRaycastHit(const RayHit3D& hit) override { last = hit.collider; }
        Ref<Collider3D> last;
    };
    auto& hook = Object::Create("hook").Add<Hook>();
    DragRaycastManager::Instance = hook;
    // The sphere encloses the crate's centre and is struck first, but the lid has no receiver.
    // Once the crate has a body, hits on the lid count for the crate.
    auto& lid = crate.AddChild("lid").Add<SphereCollider3D>();
    lid.radius = 1;
    EXPECT_FALSE(DropReaches());
    EXPECT_EQ(hook.last.Get(), &lid);

    Physics::held = true;
    crate.Add<RigidBody>();
    EXPECT_TRUE(DropReaches());
}

TEST_F(DragRaycast, ADragSurvivesTheLossOfItsTargetAndEndsWhenHidden) {
    // The crate is destroyed within its own hit event, so neither OverCrate nor `receiver` may be
    // used after the first hit.
    receiver.onRaycastHit.Listen([this] { crate.DestroyNow(); });
    PressAt(CenterOf(dragger.object()));
    MovePointerTo(OverCrate());
    RunFrames(2);
    EXPECT_EQ(hits, 1);

    // Hiding the item takes the place of a release: the drag ends and the icon returns to its
    // origin.
    dragger.object().SetActive(false);
    EXPECT_FALSE(dragger.isDragging);
    EXPECT_EQ(dragger.mIcon->localPosition(), Vector3(0));
}

}  // namespace
}  // namespace kit
