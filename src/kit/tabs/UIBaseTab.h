#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/Floor.h"

namespace kit {

/// Makes its object's children tabs, of which one is selected. A subclass says how a tab looks.
/// It shows nothing, and answers no touch, until `Init`. Every index is clamped to the children.
class UIBaseTab : public Component {
public:
    using TabChangeEvent = Signal<int>;

    /// When it is raised `curIndex` is the new tab, while the children still show the old one.
    TabChangeEvent onTabChange;
    /// Writing it shows and raises nothing.
    int curIndex = 0;

    /// Shows the selection and binds the buttons. It may be called again.
    virtual void Init();
    /// Makes every child a button of this group. The group's action replaces all that listen to it at run time.
    void UpdateBindEvent();

    /// Selects a tab as a touch does: nothing happens for the one that is selected.
    void ToggleTab(int index) { _OnButtonDown(index); }
    void NextTab() { _OnButtonDown(curIndex + 1); }
    void BackTab() { _OnButtonDown(curIndex - 1); }
    /// Selects it even if it is selected already.
    void ForceToggle(int index);
    /// Only shows it as selected.
    void ForceUpdateDisplay(int index) { _UpdateTab(index); }

    void _OnButtonDown(int index);
    void _UpdateTab(int index);

protected:
    virtual void UpdateTabState(Object& child, bool isSelected) = 0;
    /// After a switch has been announced and shown.
    virtual void OnButtonDown(int /*index*/) {}
};

}  // namespace kit
