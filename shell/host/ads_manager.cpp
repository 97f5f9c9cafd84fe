/*
 * Turns each advert request into one host call, chosen by name. The names must match the host's to
 * the letter, odd spellings included, so tidying a string here would break the call.
 */
#include "shell/host/ads_manager.h"

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace kitchen {

void AdsManager::InitBanner() { stage_.host.call("AddBannerAds", {1}); }
void AdsManager::DestoryBanner() { stage_.host.call("DestoryAds", {1}); }
void AdsManager::InitNativeBanner(bool IsOpen) { stage_.host.call("InitNativeBanner", {IsOpen}); }
void AdsManager::DestoryNativeBanner() { stage_.host.call("HideNativeBanner"); }

void AdsManager::SHowIntl(int type) {
    log::debug("an interstitial is asked for");
    log::debug("its type is {}", type);
    stage_.host.call("ShowInt", {type});
}

} // namespace kitchen
