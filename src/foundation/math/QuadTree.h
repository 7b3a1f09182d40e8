#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <boost/circular_buffer_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/Floor.h"

namespace foundation {

/// Sorts bodies into quarters of the plane, so that a query visits only those near it. Queries give candidates:
/// every body of every leaf that the shape touches. The tree does not own its bodies; clear it before they go.
class QuadTree {
public:
    class IQuadTreeBody {
    public:
        virtual ~IQuadTreeBody() = default;
        virtual Vector2 Position() const = 0;
        /// For those who fill the tree; the tree itself does not ask.
        virtual bool QuadTreeIgnore() const = 0;
    };
    using Bodies = std::vector<IQuadTreeBody*>;
    using DrawLine = std::function<void(Vector3 from, Vector3 to, const Color& color)>;

    /// The spare nodes of all trees, so that a tree can be rebuilt every frame without allocating.
    class QuadTreePool {
    public:
        static void Init();
        static std::unique_ptr<QuadTree> GetQuadTree(const Rect& bounds, QuadTree& parent);
        static void PoolQuadTree(std::unique_ptr<QuadTree> tree);

    private:
        using SpareNodes = boost::circular_buffer<std::unique_ptr<QuadTree>>;

        /// Without any room until `Init`.
        static SpareNodes& _pool();

        static constexpr std::size_t _maxPoolCount = 1024;
        static constexpr int _defaultMaxBodiesPerNode = 6;
        static constexpr int _defaultMaxLevel = 6;
    };

    /// A root, which is level 0.
    QuadTree(const Rect& bounds, int maxBodiesPerNode, int maxLevel);
    QuadTree(const Rect& bounds, QuadTree& parent);
    /// A node stays where it is, since its children point at it.
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    /// A body outside the bounds is kept too, in the quarter nearest to it.
    void AddBody(IQuadTreeBody& body);

    // The forms that return a list reuse one: it holds until this node's next query.
    const Bodies& GetBodies(Vector2 point, float radius);
    /// In the ground plane, x and z.
    const Bodies& GetBodies(Vector3 point, float radius) { return GetBodies(Vector2(point.x, point.z), radius); }
    const Bodies& GetBodies(const Rect& rect);
    void GetBodies(Vector2 point, float radius, Bodies& bods) const;
    void GetBodies(const Rect& rect, Bodies& bods) const;

    /// Whether the shape touches this node's rectangle. Rectangles that only share an edge do not.
    bool ContainsCircle(Vector2 circleCenter, float radius) const;
    bool ContainsRect(const Rect& rect) const { return _bounds.Overlaps(rect); }

    /// None for a leaf. A point on a centre line belongs to the left or lower quarter.
    QuadTree* GetQuadrant(Vector2 point) const;
    QuadTree* GetLowestChild(Vector2 point);

    /// Hands a leaf's bodies down to four new children.
    void Split();
    void Clear();
    /// A debugging aid: the outline of every node in the ground plane, children first.
    void DrawGizmos(const DrawLine& drawLine) const;

private:
    using Child = std::unique_ptr<QuadTree> QuadTree::*;
    /// Lower left, lower right, upper right, upper left.
    static const std::array<Child, 4> kQuarters;

    bool IsLeaf() const { return !_childA; }
    void PlaceBelow(QuadTree& parent, const Rect& bounds);
    Bodies& EmptiedCache();
    template <class Touches>
    void Collect(const Touches& touches, Bodies& bods) const;

    QuadTree* _parent = nullptr;
    Rect _bounds;
    Bodies _bodies;
    int _maxBodiesPerNode;
    int _maxLevel;
    int _curLevel = 0;
    /// All four or none.
    std::unique_ptr<QuadTree> _childA, _childB, _childC, _childD;
    Bodies _entCache;
};

}  // namespace foundation
