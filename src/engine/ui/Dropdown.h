#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"

namespace engine {

class Text;

/// A choice among texts. A click opens the list above everything else, below the control if there is room and above it
/// if not, within the screen and `area`; the next click, wherever it falls, closes it.
class Dropdown : public Behaviour<Dropdown, Selectable>, public ClickHandler {
public:
    static constexpr int kSortingOrder = 30000;

    /// Shows the chosen option.
    Ref<Text> captionText;
    /// A direct child, hidden while closed. It keeps its width, and is given its height and its place.
    Ref<RectTransform> list;
    /// A direct child of `list` with a text on or below it, as high as a row. The rows are its clones "Item0", "Item1"
    /// and so on; the chosen one is on.
    Ref<Toggle> itemTemplate;
    /// Around the rows, and between the control and the list.
    float padding = 12;
    /// Where the list must stay, such as the panel that the control is on. The screen alone when unset.
    Ref<RectTransform> area;
    /// After any change, by the player or by code.
    Signal<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    /// Both leave `value` as it is.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    int value() const { return value_; }
    /// Clamps it to the options.
    void SetValue(int value);
    void SetValueSilently(int value);

    bool isOpen() const { return list && list->object().active(); }
    void Open();
    void Close();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Wake() override;
    void OnDisable() override;

    int Clamped(int value) const;
    void ShowCaption() const;
    void MakeRows(float rowHeight);
    void PlaceList(float height, const Rect& room) const;
    /// The screen's safe area, and `area` if set, in the control's own space. Nothing if it is scaled to nothing.
    std::optional<Rect> Room() const;
    void CoverScreen();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Ref<Object>> rows_;
    Ref<Object> backdrop_;
};

}  // namespace engine
