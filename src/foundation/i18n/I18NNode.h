#pragma once

#include "engine/core/Object.h"
#include "foundation/i18n/LanguageCode.h"

namespace foundation {

/// Shows only that child of its object which is named after the current language, in either case: "EN" or "en".
class I18NNode : public Behaviour<I18NNode> {
private:
    void OnEnable() override;
    void OnDestroy() override;
    void Show(LanguageCode language);

    Transient<bool> _initialized;
};

}  // namespace foundation
