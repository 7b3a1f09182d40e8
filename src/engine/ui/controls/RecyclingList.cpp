#include "engine/ui/controls/RecyclingList.h"

#include "engine/core/Log.h"

namespace engine {

void RecyclingList::RefreshCells() {
    stale_ = true;
    SizeContent();
    ShowCells();
}

void RecyclingList::RefillCells() {
    SizeContent();
    SetVerticalNormalizedPosition(1);
    RefreshCells();
}

void RecyclingList::ClearCells() {
    totalCount_ = 0;
    itemAt_ = nullptr;
    RefillCells();
}

void RecyclingList::OnLateFrame() {
    ScrollView::OnLateFrame();
    ShowCells();
}

void RecyclingList::SizeContent() {
    const auto count = static_cast<float>(totalCount_);
    const float cells = count * cellHeight() + std::max(count - 1, 0.0f) * spacing;
    content->SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    content->SetPivot(anchor::kTop);
    content->SetSizeDelta({0, padding.top + cells + padding.bottom});
    content->SetAnchoredPosition({0, content->anchoredPosition().y});
}

RecyclingList::Range RecyclingList::InSight() const {
    if (totalCount_ == 0) return {};
    const float pitch = std::max(cellHeight() + spacing, 1.0f);
    const float top = content->anchoredPosition().y - padding.top;
    const auto clamped = [this](float index) { return std::clamp(static_cast<int>(index), 0, totalCount_); };
    return {clamped(std::floor((top + spacing) / pitch)), clamped(std::ceil((top + viewport().size().y) / pitch))};
}

void RecyclingList::ShowCells() {
    const Range wanted = InSight();
    if (!live() || (wanted == shown_ && !stale_)) return;
    const Range kept = stale_ ? Range{} : shown_;
    shown_ = wanted;
    stale_ = false;

    std::erase_if(cells_, [](const Cell& cell) { return !cell.object; });
    for (Cell& cell : cells_) {
        if (!wanted.Contains(cell.index) || !kept.Contains(cell.index)) cell.index = kSpare;
    }
    for (int index = wanted.begin; index < wanted.end; ++index) {
        if (!kept.Contains(index)) Errors::Guard([&] { Show(index); });
    }
    std::ranges::sort(cells_, {}, &Cell::index);
    for (const Cell& cell : cells_) {
        cell.object->SetActive(cell.index != kSpare);
        cell.object->MakeLastSibling();
    }
}

void RecyclingList::Show(int index) {
    auto spare = std::ranges::find(cells_, kSpare, &Cell::index);
    if (spare == cells_.end()) spare = cells_.insert(spare, {cellTemplate->Clone(content->object())});
    spare->index = index;
    Object& cell = *spare->object;

    const float top = padding.top + static_cast<float>(index) * (cellHeight() + spacing);
    RectTransform& rect = *cell.Get<RectTransform>();
    rect.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    rect.SetOffsets({padding.left, -top - cellHeight()}, {-padding.right, -top});
    cell.SetActive(true);
    cell.Send(kCellMessage, itemAt_(index));
}

}  // namespace engine
