#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/controls/ScrollView.h"

namespace engine {

/// A vertical scroll view of any number of equal cells, of which only those in sight exist. A cell that comes into
/// sight is sent the message `kCellMessage` with its item. The list sizes the content and places the cells itself;
/// they are the content's active children, in the order of their items.
class RecyclingList : public Behaviour<RecyclingList, ScrollView> {
public:
    static constexpr std::string_view kCellMessage = "ScrollCellContent";

    /// A hidden object or a template with a rectangle, whose height all cells keep. They are as wide as the content.
    Ref<Object> cellTemplate;
    float spacing = 0;
    Insets padding;

    /// The cells in sight go on showing the old items until `RefreshCells` or `RefillCells`.
    template <class Item>
    void SetDataSource(std::vector<Item> items) {
        totalCount_ = static_cast<int>(items.size());
        itemAt_ = [items = std::move(items)](int index) { return std::any(items[index]); };
    }
    int totalCount() const { return totalCount_; }

    /// Hands the cells in sight their items again, and stays where it is.
    void RefreshCells();
    /// The same from the top of the list.
    void RefillCells();
    /// Empties the list.
    void ClearCells();

private:
    struct Cell {
        Ref<Object> object;
        /// `kSpare` for a hidden cell that waits to be used again.
        int index = 0;
    };
    struct Range {
        int begin = 0;
        int end = 0;

        bool Contains(int index) const { return index >= begin && index < end; }
        bool operator==(const Range&) const = default;
    };
    static constexpr int kSpare = -1;

    void OnLateFrame() override;

    float cellHeight() const { return cellTemplate->Get<RectTransform>()->size().y; }
    void SizeContent();
    Range InSight() const;
    void ShowCells();
    void Show(int index);

    int totalCount_ = 0;
    std::function<std::any(int)> itemAt_;
    std::vector<Cell> cells_;
    Range shown_;
    /// The cells must be filled anew as soon as the list is live: a hidden cell hears no message.
    bool stale_ = true;
};

}  // namespace engine
