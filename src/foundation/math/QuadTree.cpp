/*
 * Sorts bodies by position into rectangles that split into quarters when they hold too many, and
 * gathers the bodies near a circle or a rectangle. `AddBody` goes down to one leaf and may split
 * it, while the queries go down into every quarter that the shape touches. Child nodes are drawn
 * from a shared pool and return to it when their parent is cleared. Bodies are held by pointer and
 * placed by the position they had when added, so they must outlive their stay, and moving one does
 * not re-sort it.
 */
#include "foundation/math/QuadTree.h"

#include <boost/circular_buffer.hpp>

#include "engine/core/Lasting.h"

namespace foundation {
namespace {

constexpr std::size_t kResultCapacity = 64;
constexpr float kGizmoHeight = 0.1f;
constexpr Color kGizmoColor{0, 1, 1, 1};

/// Anticlockwise from the lower left, as the quarters are.
std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vector2(rect.max().x, rect.min.y), rect.max(), Vector2(rect.min.x, rect.max().y)};
}

}  // namespace

// The order is fixed: `Split` pairs each entry with the corner of the same index, and
// `GetQuadrant` expects A lower left, B lower right, C upper right and D upper left.
const std::array<QuadTree::Child, 4> QuadTree::kQuarters = {&QuadTree::_childA, &QuadTree::_childB, &QuadTree::_childC,
                                                            &QuadTree::_childD};

QuadTree::QuadTreePool::SpareNodes& QuadTree::QuadTreePool::_pool() {
    return Lasting<SpareNodes>();
}

void QuadTree::QuadTreePool::Init() {
    // The extra slot keeps the capacity above zero even for a pool count of 0, because
    // `GetQuadTree` takes zero capacity to mean that the pool is not set up yet.
    auto& spare = _pool() = SpareNodes(_maxPoolCount + 1);
    while (spare.size() < _maxPoolCount) {
        spare.push_back(std::make_unique<QuadTree>(Rect{}, _defaultMaxBodiesPerNode, _defaultMaxLevel));
    }
}

std::unique_ptr<QuadTree> QuadTree::QuadTreePool::GetQuadTree(const Rect& bounds, QuadTree& parent) {
    auto& spare = _pool();
    if (spare.capacity() == 0) Init();
    // The pool does not limit the size of a tree; when it runs dry, nodes are simply allocated.
    if (spare.empty()) return std::make_unique<QuadTree>(bounds, parent);
    std::unique_ptr<QuadTree> node = std::move(spare.front());
    spare.pop_front();
    // A spare node still carries the bounds, limits and level of its last place, so all of them
    // are overwritten.
    node->PlaceBelow(parent, bounds);
    return node;
}

void QuadTree::QuadTreePool::PoolQuadTree(std::unique_ptr<QuadTree> tree) {
    if (!tree) return;
    // Sends the node's own children to the pool first, so a spare node has neither bodies nor
    // children.
    tree->Clear();
    // When there is no room, the node is destroyed on return.
    if (!_pool().full()) _pool().push_back(std::move(tree));
}

QuadTree::QuadTree(const Rect& bounds, int maxBodiesPerNode, int maxLevel)
    : _bounds(bounds), _maxBodiesPerNode(maxBodiesPerNode), _maxLevel(maxLevel) {
    // One more than it keeps: the body that makes it split is held for a moment too.
    _bodies.reserve(static_cast<std::size_t>(std::max(maxBodiesPerNode, 0)) + 1);
}

QuadTree::QuadTree(const Rect& bounds, QuadTree& parent)
    : QuadTree(bounds, parent._maxBodiesPerNode, parent._maxLevel) {
    PlaceBelow(parent, bounds);
}

void QuadTree::PlaceBelow(QuadTree& parent, const Rect& bounds) {
    _parent = &parent;
    _bounds = bounds;
    _maxBodiesPerNode = parent._maxBodiesPerNode;
    _maxLevel = parent._maxLevel;
    _curLevel = parent._curLevel + 1;
}

void QuadTree::AddBody(IQuadTreeBody& body) {
    QuadTree& leaf = *GetLowestChild(body.Position());
    leaf._bodies.push_back(&body);
    // A leaf at `_maxLevel` takes any number of bodies. Without that limit, bodies that share one
    // position would make it split for ever.
    if (std::ssize(leaf._bodies) > leaf._maxBodiesPerNode && leaf._curLevel < leaf._maxLevel) leaf.Split();
}

void QuadTree::Split() {
    if (!IsLeaf()) return;
    const Vector2 half = _bounds.size / 2.0f;
    // The corners of the lower left quarter are the origins of all four: bounds from (0, 0) with
    // size (8, 8) give (0, 0), (4, 0), (4, 4) and (0, 4).
    const auto origins = CornersOf({_bounds.min, half});
    for (std::size_t i = 0; i < kQuarters.size(); ++i) {
        this->*kQuarters[i] = QuadTreePool::GetQuadTree({origins[i], half}, *this);
    }
    // The quarters must exist by now, so that `AddBody` hands each body down instead of putting it
    // back here. A quarter that receives too many splits in turn.
    for (; !_bodies.empty(); _bodies.pop_back()) AddBody(*_bodies.back());
}

void QuadTree::Clear() {
    // Moving the pointers out leaves them null, which makes this node a leaf again.
    for (const Child quarter : kQuarters) QuadTreePool::PoolQuadTree(std::move(this->*quarter));
    _bodies.clear();
}

template <class Touches>
void QuadTree::Collect(const Touches& touches, Bodies& bods) const {
    // Takes the node's bodies without testing each one, so the result is a list of candidates,
    // some of which may lie outside the shape. The node that the query starts from is not tested
    // either.
    bods.insert(bods.end(), _bodies.begin(), _bodies.end());
    for (const Child quarter : kQuarters) {
        const auto& child = this->*quarter;
        if (child && touches(*child)) child->Collect(touches, bods);
    }
}

QuadTree::Bodies& QuadTree::EmptiedCache() {
    // Both caching queries share this list, so the next one on the same tree overwrites what an
    // earlier reference shows.
    _entCache.clear();
    _entCache.reserve(kResultCapacity);
    return _entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(Vector2 point, float radius) {
    GetBodies(point, radius, EmptiedCache());
    return _entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(const Rect& rect) {
    GetBodies(rect, EmptiedCache());
    return _entCache;
}

void QuadTree::GetBodies(Vector2 point, float radius, Bodies& bods) const {
    Collect([&](const QuadTree& node) { return node.ContainsCircle(point, radius); }, bods);
}

void QuadTree::GetBodies(const Rect& rect, Bodies& bods) const {
    Collect([&](const QuadTree& node) { return node.ContainsRect(rect); }, bods);
}

bool QuadTree::ContainsCircle(Vector2 circleCenter, float radius) const {
    // How far the centre lies outside the rectangle on each axis, negative when within; the
    // absolute value folds all four corners into one.
    const Vector2 gap = glm::abs(circleCenter - _bounds.center()) - _bounds.size / 2.0f;
    if (gap.x > radius || gap.y > radius) return false;
    // Beside a side or inside, the check above is already enough; only past a corner does the
    // diagonal count.
    if (gap.x <= 0 || gap.y <= 0) return true;
    const glm::dvec2 toCorner = gap;
    // For a size of (4, 4) around the origin, a circle at (5, 6) has the gap (3, 4), so it touches
    // from radius 5 on.
    return glm::dot(toCorner, toCorner) <= double{radius} * radius;
}

QuadTree* QuadTree::GetQuadrant(Vector2 point) const {
    // A point exactly on a middle line goes to the left or lower quarter, so each point has just
    // one.
    const bool right = point.x > _bounds.center().x;
    if (point.y > _bounds.center().y) return (right ? _childC : _childD).get();
    return (right ? _childB : _childA).get();
}

QuadTree* QuadTree::GetLowestChild(Vector2 point) {
    return IsLeaf() ? this : GetQuadrant(point)->GetLowestChild(point);
}

void QuadTree::DrawGizmos(const DrawLine& drawLine) const {
    for (const Child quarter : kQuarters) {
        if (const auto& child = this->*quarter) child->DrawGizmos(drawLine);
    }
    const auto corners = CornersOf(_bounds);
    // The tree's y becomes the world's z, which lays the outlines flat.
    const auto onGround = [](Vector2 point) { return Vector3(point.x, kGizmoHeight, point.y); };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        drawLine(onGround(corners[i]), onGround(corners[(i + 1) % corners.size()]), kGizmoColor);
    }
}

}  // namespace foundation
