/*
 * Makes a row of children fit a count, reusing those that are there and cloning only what is
 * missing.
 */
#include "rewards/cashout/Cells.h"

namespace rewards {

void ShowCells(Object& parent, const Object& cellTemplate, std::size_t count) {
    // With two children, a count of four clones two, and a count of one hides the second.
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (i == parent.childCount()) {
            Object& cell = cellTemplate.Clone(parent);
            cell.SetLocalScale(1);
            cell.SetLocalPosition({1, 1, 1});
        }
        parent.child(i).SetActive(true);
    }
    HideSpareCells(parent, count);
}

void HideSpareCells(const Object& parent, std::size_t count) {
    for (int i = static_cast<int>(count); i < parent.childCount(); ++i) parent.child(i).SetActive(false);
}

}  // namespace rewards
