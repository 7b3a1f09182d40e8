/*
 * Turns the chosen star into a lit row, a saved mark in the account and one of two endings, the
 * store page or a word of thanks. The window closes after either.
 */
#include "server/windows/UIPopScore.h"

#include "engine/ui/Image.h"
#include "foundation/i18n/I18N.h"
#include "platform/Browser.h"
#include "server/account/DNDataManager.h"
#include "server/config/ServerSettings.h"
#include "server/manager/Prompts.h"

namespace server {
namespace {

constexpr int kGoodRating = 4;
constexpr int kBestRating = 5;

}  // namespace

void UIPopScore::RateUs(int index) {
    // Stars count from 1 and children from 0: an `index` of 3 lights children 0 to 2 and darkens
    // the rest.
    for (int star = 1; star <= starGroup->childCount(); ++star) {
        Object& light = starGroup->child(star - 1).child(0);
        const bool lit = star <= index;
        light.SetActive(lit);
        if (star == kBestRating) light.Get<Image>()->SetFillAmount(lit ? 1 : 0);
    }
    // Set for every rating, so a low one counts as rated too.
    DNDataManager::Instance().SetIsRate(true);

    if (index == kGoodRating || index == kBestRating) {
        Browser::Open(ServerSettings::Current().storeUrl);
    } else {
        Prompts::Toast(I18N::GetValue("thank_rate"));
    }
    Close();
}

}  // namespace server
