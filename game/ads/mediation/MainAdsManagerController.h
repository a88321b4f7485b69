// The ad mediation manager: walks the order lists at interstitial and rewarded-video moments,
// stopping at the first network that shows, falls back to the house interstitial, and owns
// the reward event every network's reward callback reaches the game through. It also answers
// the frame-rate probe's two questions, which need only the order store and AdIDs.
// Created once per process from the "AdsCaller" template; survives scene loads.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/process_state.h"
#include "engine/platform/listener_list.h"

class MainAdsManagerController : public engine::Component {
public:
    static inline engine::Instance<MainAdsManagerController> instance;
    // Listeners get a sender and an argument record; the manager passes neither.
    static inline engine::ListenerList<void*, void*> videocomplete;

    void awake() override;
    void on_destroy() override;

    // Interstitial moment over list AdOrder (0 menu and level selection, 1 success and fail,
    // 2 exit prompt); `moment` names the caller in the walk's records.
    void show_AD_Inster_NOW(int AdOrder, std::string_view moment = "show_AD_Inster_NOW");
    // Rewarded video over list 3; no fall-back when nothing shows.
    void show_AD_Video();

    // The element at that position of that list, or "null".
    static std::string get_NetworkName(int adorder, int tempadordernumber);

    bool show_AD_NetworkInster(const std::string& networkname);
    bool show_AD_NetworkVideo(const std::string& networkname);

    bool show_Admob_Inster();
    bool show_Admob_Video();
    bool show_Admob_RewardInster();
    bool show_FB_Inster();
    bool show_FB_Video();
    bool show_Unity_Inster();
    bool show_Unity_Video();
    bool show_My_Inster();
    bool show_IrnS_Inster() { return false; }
    bool show_Irns_Video() { return false; }
    bool show_Applovin_Inster() { return false; }
    bool show_Applovin_Video() { return false; }

    // The house-interstitial fall-back.
    void totalAddnetwork_traverse();
    void last_insterAd(int adorder);

    static void give_Reward();
    static void removeall_rewardevent();
    static inline const engine::ProcessState process_state{&removeall_rewardevent};

    // Frame-rate threshold `index` from list 5; 18 when it is missing or not an integer.
    static int get_FPSValue(int index);
    // The probe's ad decision for `index` (list 4): which networks, or all ads, go off.
    static void Check_AD_performance(int index);

    // Whether a walk would dispatch `key` to an operation (the rest are "unknown key").
    static bool is_network_key(std::string_view key, bool video);
};
