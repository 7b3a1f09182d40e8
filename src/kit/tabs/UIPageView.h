#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "kit/tabs/UIPageHandle.h"

namespace kit {

/// Makes the horizontal scroll view of its object turn by pages: after a drag it glides to the nearest one, or after a
/// short flick to the next. Until `InitPage`, drags are ignored and requests for a page wait.
class UIPageView : public Behaviour<UIPageView, Widget>, public DragHandler {
public:
    std::function<void(int page)> OnPageChanged;
    /// The scroll view's content, with its pivot at its left end.
    Ref<RectTransform> content;
    /// A glide takes 1 / `smooting` seconds.
    float smooting = 4;
    /// The share of a page, up to a half, from which a drag is a flick.
    float sensitivity = 0.15f;
    /// Otherwise it sets itself up for no pages when it starts: a view that is to turn needs this and an `InitPage`.
    bool manualInit = false;
    Ref<Object> cellTemplate;
    int cellTemplateFillCount = 0;
    /// Optional dots, which show the page and turn it when touched.
    Ref<UIPageHandle> mPageHandle;

    /// Reading it before any page was set makes 0 the current one.
    int page();

    /// Makes `pageMax` pages and jumps to `page`. With 0 there are none, though the cells are filled as the scene asks.
    void InitPage(int page, int pageMax);
    /// Gives the content exactly `cellTemplateFillCount` cells, one view's width apart.
    void FillCell();
    void InitPageHandle(int childCount);

    /// Glides there, or jumps with `noEffect`. A page that does not exist is ignored.
    void PageTo(int index, bool noEffect = false) { StartRoutine(TurnWhenReady(index, noEffect)); }
    /// Makes it the current page and tells `OnPageChanged`, without scrolling.
    void SetPageIndex(int index);
    /// Selects a dot as a touch would.
    void GetIndex(int index);
    void OnPageValueChange(int index) { PageTo(index); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Start() override;
    void OnFrame() override;

    bool ready() const { return _isInitFinished && rect; }
    int pageCount() const { return static_cast<int>(posList.size()); }
    void LineUpCells() const;
    Task<> TurnWhenReady(int index, bool noEffect);
    void GlideTo(int index);
    int PageAfterDrag() const;

    Ref<ScrollView> rect;
    // Positions are the scroll view's, from 0 to 1.
    std::vector<float> posList;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    /// Seconds since the glide began.
    float startTime = 0;
    int currentPageIndex = -1;
    bool isDrag = false;
    bool stopMove = true;
    bool _isInitFinished = false;
};

}  // namespace kit
