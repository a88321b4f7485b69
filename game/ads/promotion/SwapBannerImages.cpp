/*
 * The swap routine notes the index of the image on show in urlCount before it advances count, so
 * GotoLink opens the matching link during the three-second wait.
 */
#include "game/ads/promotion/SwapBannerImages.h"

#include "engine/platform/bridge.h"

void SwapBannerImages::on_enable() {
    count = 0;
    urlCount = 0;
    if (swapImges.size() > 1) start_routine(swap());
}

engine::Routine SwapBannerImages::swap() {
    for (;;) {
        sourceImg->sprite = swapImges[static_cast<std::size_t>(count)];
        urlCount = count;
        // With three images count runs 0, 1, 2, 0.
        count = (count + 1) % static_cast<int>(swapImges.size());
        co_await engine::seconds(3);
    }
}

void SwapBannerImages::GotoLink() {
    if (static_cast<std::size_t>(urlCount) < urls.size())
        engine::open_url(urls[static_cast<std::size_t>(urlCount)]);
}
