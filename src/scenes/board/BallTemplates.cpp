/*
 * Builds the templates of the two balls: a soft one, whose picture is shaped by a ring of jointed
 * nodes, and a simpler one with a single circle. Both start from the same `EditorBone`, which
 * holds the physical figures, and `AddBody` and `AddCircle` read them from it, so it has to be
 * added first. In the soft ball the central body must also exist before the ring, because the
 * springs attach to it.
 */
#include "scenes/board/BallTemplates.h"

#include "engine/physics/Joint.h"
#include "engine/text/TextMesh.h"
#include "game/balls/CheckTrail.h"
#include "game/balls/EditorBone.h"
#include "game/balls/FruitBall.h"
#include "game/balls/FruitSpriteObj.h"
#include "game/balls/JellyShape.h"
#include "scenes/board/BoardEffects.h"
#include "scenes/board/Scenery.h"
#include "scenes/theme/Palette.h"

namespace scenes {
namespace {

// The outer edge of the ring of nodes as well as the radius of the ball's main circle.
constexpr float kBallRadius = 1.28f;
constexpr float kCoreRadius = 1.02f;
constexpr int kNodeCount = JellyShape::kNodeCount;

constexpr int kNumberSize = 132;
constexpr int kLeastNumberSize = 48;
constexpr Vector2 kNumberBox{178, 190};
constexpr float kNumberOutline = 0.12f;
constexpr Vector2 kAdBadgePlace{0.8f, -0.8f};

/// Softer springs let a ring fold; stiffer ones hide the squash.
const EditorBone& AddFigures(Object& ball) {
    // These figures replace the component's defaults; the ones not set here, such as the drag and
    // the nodes' mass, keep theirs.
    auto& figures = ball.Add<EditorBone>();
    figures.ballMass = 4;
    figures.ballTriggerCircleAddRadius = 0.3f;
    figures.BallLayer = EditorBone::LayerEnum::fruit;
    figures.JointsLayer = EditorBone::LayerEnum::fruitSpring;
    figures.springJointFrequency = 14;
    figures.springJointDampingRatio = 0.7f;
    figures.PhysicsMaterial = EditorBone::Surface{kBoardFriction};
    return figures;
}

// Serves both the ball and its nodes. They share drag, gravity and constraints and differ in mass
// and layer.
RigidBody& AddBody(Object& object, const EditorBone& figures, float mass, EditorBone::LayerEnum layer) {
    object.layer = static_cast<int>(layer);
    auto& body = object.Add<RigidBody>();
    body.SetMass(mass);
    body.linearDrag = figures.linearDrag;
    body.angularDrag = figures.angularDrag;
    body.gravityScale = figures.gravityScale;
    body.freezeRotation = figures.constraints == EditorBone::Constraints::FreezeRotation;
    return body;
}

/// Switched off, and in one group with all the other circles of its ball.
CircleCollider& AddCircle(Object& object, const EditorBone& figures, float radius) {
    auto& circle = object.Add<CircleCollider>();
    circle.SetEnabled(false);
    circle.SetRadius(radius);
    // `PhysicsMaterial` is dereferenced unchecked, so `AddFigures` must have set it.
    circle.friction = figures.PhysicsMaterial->friction;
    // `figures` sits on the ball, so a node's circle gets the ball as its group and not the node
    // itself.
    circle.group = figures.object();
    return circle;
}

// Joins `node` to the body of `other`, which must already have one. The joint starts switched off,
// like the circles.
template <class T>
T& Tie(Object& node, const Object& other) {
    auto& joint = node.Add<T>();
    joint.SetEnabled(false);
    joint.connectedBody = other.Get<RigidBody>();
    // The present distance becomes the rest length, so both objects must be in their final places;
    // the untouched ring is then free of tension.
    joint.length = glm::distance(node.position(), other.position());
    return joint;
}

std::array<Ref<Object>, kNodeCount> AddRing(Object& ball, const EditorBone& figures) {
    std::array<Ref<Object>, kNodeCount> ring;
    for (int i = 0; i < kNodeCount; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kNodeCount;
        // The centres are moved in by the radius of a node's circle, so that the circles, before
        // their offset, touch `kBallRadius` from inside. Node 0 lies to the right, and the rest
        // follow anticlockwise.
        const Vector2 place = Vector2(std::cos(angle), std::sin(angle)) * (kBallRadius - figures.joinsCircleRadius);
        Object& node = AddChildAt(ball, "node", place);
        AddBody(node, figures, figures.joinsMass, figures.JointsLayer);
        AddCircle(node, figures, figures.joinsCircleRadius).SetOffset(figures.joinsCircleOffset);
        ring[i] = node;
    }
    // A second pass, because a node is tied to later ones, whose bodies must exist. Each node gets
    // one distance joint to its neighbour and two springs, to the centre and to the node after
    // next. The modulo closes the ring: the last node is tied to nodes 0 and 1.
    for (int i = 0; i < kNodeCount; ++i) {
        Object& node = *ring[i];
        Tie<DistanceJoint>(node, *ring[(i + 1) % kNodeCount]);
        // The spring across one node keeps the ring from folding inwards.
        for (const Object* other : {&ball, ring[(i + 2) % kNodeCount].Get()}) {
            auto& spring = Tie<SpringJoint>(node, *other);
            spring.frequency = figures.springJointFrequency;
            spring.dampingRatio = figures.springJointDampingRatio;
        }
    }
    return ring;
}

/// Nothing comes between the picture and what lies on it.
SpriteRenderer& AddSkin(Object& ball, int order) {
    auto& group = ball.Add<SortingGroup>();
    group.sortingLayer = kFruitSortingLayer;
    group.sortingOrder = order;
    return ball.Add<SpriteRenderer>();
}

CheckTrail& AddTrail(Object& ball) {
    auto& trail = ball.AddChild("CheckTrail").Add<CheckTrail>();
    trail.materials = {Material::Create(Sprite::Load("effects/trail").texture())};
    return trail;
}

}  // namespace

// Also used for the orbs of the loading scene. The text starts empty at size 132 and may shrink to
// 48 to fit the box. Wrapping is off, so a long number gets smaller instead of breaking into
// lines.
TextMesh& AddNumber(Object& ball) {
    const TextStyle style{.fontSize = kNumberSize, .fontStyle = FontStyle::Bold, .wrap = false};
    auto& number = ball.AddChild("numText").Add<TextMesh>("", style, theme::kLight);
    number.SetBoxSize(kNumberBox);
    number.ShrinkToFit(kLeastNumberSize);
    number.SetOutline(theme::kOutline, kNumberOutline);
    // In front of the picture within the ball's own sorting group.
    number.sortingOrder = 1;
    return number;
}

Object& AddSoftBall(Object& templates) {
    Object& object = templates.AddChild("FruitBall");
    const EditorBone& figures = AddFigures(object);
    auto& ball = object.Add<FruitBall>();
    ball.body2d = AddBody(object, figures, figures.ballMass, figures.BallLayer);
    ball.colliderCircle = AddCircle(object, figures, kBallRadius);
    ball.coreCircle = AddCircle(object, figures, kCoreRadius);
    // Reaches 0.3 beyond the ball, 1.28 + 0.3 = 1.58, and as a trigger it reports contacts without
    // pushing anything.
    ball.triggerCircle = AddCircle(object, figures, kBallRadius + figures.ballTriggerCircleAddRadius);
    ball.triggerCircle->isTrigger = true;

    auto& jelly = object.Add<JellyShape>();
    jelly.nodes = AddRing(object, figures);
    // All nodes have circles of the same radius and offset, so the first can stand for the rest.
    jelly.nodeCircle = jelly.nodes.front()->Get<CircleCollider>();
    ball.fruitSpriteRenderer = AddSkin(object, 0);
    ball.fruitSpriteRenderer->shaper = jelly;
    ball.numText = AddNumber(object);
    ball.adPic = AddPicture(object, "adPic", "balls/ad-badge", kAdBadgePlace, kBackLayer, 2).object();
    ball.OrbGlowPs = AddHeldGlow(object);
    ball.CheckTrail = AddTrail(object);
    return object;
}

Object& AddPopInBall(Object& templates) {
    Object& object = templates.AddChild("FruitSpriteObj");
    const EditorBone& figures = AddFigures(object);
    auto& popIn = object.Add<FruitSpriteObj>();
    popIn.body2d = AddBody(object, figures, figures.ballMass, figures.BallLayer);
    popIn.colliderCircle = AddCircle(object, figures, kBallRadius);
    // `AddCircle` leaves circles off. This ball has just the one, and it has to collide from the
    // start.
    popIn.colliderCircle->SetEnabled(true);
    // Order 1 draws it in front of the soft balls, which have order 0 in the same layer.
    popIn.ballSprite = AddSkin(object, 1);
    popIn.numText = AddNumber(object);
    return object;
}

}  // namespace scenes
