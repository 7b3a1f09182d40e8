/*
 * Picks one set of edge offsets from the screen's shape or the device model and writes it to the
 * rectangle once at wake; a later change needs another call of UpdateContent.
 */
#include "kit/layouts/UISafeArea.h"

#include <array>

#include "engine/core/Screen.h"
#include "platform/Device.h"

namespace kit {
namespace {

constexpr float kTallRatio = 0.5f;
constexpr UISafeArea::EdgeRect kNotchedEdges{.top = -52, .bottom = 34};
constexpr std::array<std::string_view, 5> kNotchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2",
                                                         "iPhone11,6"};

}  // namespace

void UISafeArea::Wake() {
    rect = rectTransform();
    UpdateContent();
}

void UISafeArea::UpdateContent() {
    edgeRect = IsIPhoneX() ? kNotchedEdges : EdgeRect{};
    // On a notched phone the bottom edge rises by 34 and the top edge drops by 52.
    if (rect) rect->SetOffsets({edgeRect.left, edgeRect.bottom}, {edgeRect.right, edgeRect.top});
}

bool UISafeArea::IsIPhoneX() {
    // A 1125 by 2436 screen gives about 0.46 and passes without a look at the model.
    return GetScreenRatioVertical() <= kTallRatio ||
           std::ranges::find(kNotchedModels, Device::Current().Model()) != kNotchedModels.end();
}

float UISafeArea::GetScreenRatioVertical() {
    return Screen::size().x / Screen::size().y;
}

}  // namespace kit
