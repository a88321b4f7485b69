// The runner's watched values of the mediation manager and the adapters: "Adscaller.<flag>",
// "FBEventHandler.<flag>", "FB_BannerEventHandler.<flag>" and
// "MainAdsManagerController.videocomplete" (the number of reward listeners). Each reads
// nothing while its single instance does not exist.
#pragma once

void register_adapter_watched_values();
