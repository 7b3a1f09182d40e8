#pragma once

#include "ads/Floor.h"
#include "foundation/singletons/SingletonComponent.h"

namespace ads {

/// Opens the interactive-ad page of the saved strategy, with the player's advertising id filled in. If the strategy
/// names none, nothing happens.
class GamifyManager : public SingletonComponent<GamifyManager> {
public:
    /// In the browser.
    void Init();
    /// In a `WebViewWindow`.
    void OnButtonClick();
};

}  // namespace ads
