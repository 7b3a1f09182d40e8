/*
 * Lines cells up one view width apart and moves a scroll view between their normalized positions.
 * `InitPage` builds cells, positions and handle before it allows turns, and `TurnWhenReady` waits
 * for that, then jumps or sets up a glide that `OnFrame` carries out. A drag suspends the glide,
 * and its end picks a page to turn to.
 */
#include "kit/tabs/UIPageView.h"

#include "engine/core/Clock.h"
#include "kit/index/IUIIndex.h"

namespace kit {

int UIPageView::page() {
    // The read writes back: once a negative index has become 0 here, `SetPageIndex(0)` is no
    // change and tells nobody.
    currentPageIndex = std::max(currentPageIndex, 0);
    return currentPageIndex;
}

void UIPageView::Start() {
    if (!manualInit) InitPage(0, 0);
}

void UIPageView::InitPage(int page, int pageMax) {
    // A `pageMax` of 0 keeps the cell count that was set beforehand.
    if (pageMax != 0) cellTemplateFillCount = pageMax;
    FillCell();
    rect = object().Get<ScrollView>();
    if (content) content->SetSize(rectTransform().size() * Vector2(std::max(pageMax, 0), 1));
    // Cells that are not anchored at the content's left end have moved with its new width.
    LineUpCells();

    posList.clear();
    // Three pages lie at 0, 0.5 and 1.
    for (int i = 0; i < pageMax; ++i) posList.push_back(InverseLerp(0, pageMax - 1.0f, static_cast<float>(i)));
    InitPageHandle(pageMax);
    // The jump comes at once, lest it undo a request that has been waiting for the set-up.
    _isInitFinished = true;
    PageTo(page, true);
}

void UIPageView::FillCell() {
    if (!content) return;
    Object& cells = content->object();
    for (int i = cells.childCount(); cellTemplate && i < cellTemplateFillCount; ++i) {
        cellTemplate->Clone(cells).SetLocalPosition(cellTemplate->localPosition());
    }
    // Goes from the end, so that removing a cell does not shift the indices still to come.
    for (int i = cells.childCount() - 1; i >= std::max(cellTemplateFillCount, 0); --i) cells.child(i).DestroyNow();
    LineUpCells();
}

void UIPageView::LineUpCells() const {
    if (!content) return;
    const float width = rectTransform().size().x;
    for (int i = 0; i < content->object().childCount(); ++i) {
        Object& cell = content->object().child(i);
        Vector3 place = cell.localPosition();
        // The middle of the cell's slot: with a view 400 wide, 200, 600 and 1000.
        place.x = width * (static_cast<float>(i) + 0.5f);
        cell.SetLocalPosition(place);
    }
}

void UIPageView::InitPageHandle(int childCount) {
    if (!mPageHandle) return;
    mPageHandle->Init(0, childCount);
    mPageHandle->onTabChange.Listen(this, &UIPageView::OnPageValueChange);
}

void UIPageView::SetPageIndex(int index) {
    if (std::exchange(currentPageIndex, index) == index) return;
    // The index is already stored, and a copy is called, so the callback may replace itself.
    if (const auto tell = OnPageChanged) tell(index);
}

void UIPageView::GetIndex(int index) {
    // The handle ignores the tab it already has, so a turn that began there does not go round
    // again.
    if (mPageHandle) mPageHandle->_OnButtonDown(index);
}

Task<> UIPageView::TurnWhenReady(int index, bool noEffect) {
    co_await Until([this] { return ready(); });
    // Checked after the wait, because the set-up decides the number of pages.
    if (index < 0 || index >= pageCount()) co_return;
    if (noEffect) {
        // A glide that went on would carry the view off the page again.
        stopMove = true;
        rect->SetHorizontalNormalizedPosition(posList[index]);
    } else {
        GlideTo(index);
    }
    // Announced when a glide begins, not when it arrives.
    SetPageIndex(index);
    GetIndex(index);
}

void UIPageView::GlideTo(int index) {
    targethorizontal = posList[index];
    startTime = 0;
    isDrag = stopMove = false;
}

void UIPageView::OnFrame() {
    if (isDrag || stopMove || !rect) return;
    startTime += Clock::delta();
    const float t = startTime * smooting;
    // It starts from the present position with a growing `t`, so the glide speeds up. At 0.05
    // seconds a frame and a `smooting` of 4, a way of 1 is at 0.2 and then 0.52. It ends after 1 /
    // `smooting` seconds, here 0.25.
    rect->SetHorizontalNormalizedPosition(Lerp(rect->horizontalNormalizedPosition(), targethorizontal, t));
    stopMove = t >= 1;
}

void UIPageView::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!ready()) return;
    isDrag = true;
    startDragHorizontal = rect->horizontalNormalizedPosition();
}

void UIPageView::OnEndDrag(const PointerEvent& /*event*/) {
    if (!ready()) return;
    isDrag = false;
    if (!posList.empty()) PageTo(PageAfterDrag());
}

int UIPageView::PageAfterDrag() const {
    const float position = rect->horizontalNormalizedPosition();
    // Clamped, so that a pull beyond either end counts as that end.
    const auto distance = [inside = Clamp01(position)](float pagePosition) { return std::abs(pagePosition - inside); };
    int index = static_cast<int>(std::ranges::min_element(posList, {}, distance) - posList.begin());

    const float dragged = position - startDragHorizontal;
    const float pages = std::abs(dragged) * static_cast<float>(pageCount());
    // A short drag still turns the page. With five pages and a `sensitivity` of 0.3, going from 0
    // to 0.08 gives 0.4: the nearest page is 0, and the step makes it 1. From 0.5 on, the nearest
    // page stands.
    if (pages > sensitivity && pages < 0.5f) index += dragged > 0 ? 1 : -1;
    return ClampIndex(index, posList.size());
}

}  // namespace kit
