// The build's settings: ad-unit ids and game id the configuration falls back to, the
// configuration pass phrase, download limits, store and privacy addresses and the publisher's
// name. Read from content/build-settings.json; every field has a default so a missing
// file still starts the game.
#pragma once

#include <filesystem>
#include <string>

struct BuildSettings {
    std::string configuration_pass_phrase = "Pw7tkLzu3Nvb0Qa";
    double download_timeout_seconds = 15;
    std::string admob_banner = "ca-app-pub-3940256099942544/6300978111";
    std::string admob_rectangle = "ca-app-pub-3940256099942544/6300978111";
    std::string admob_interstitial = "ca-app-pub-3940256099942544/1033173712";
    std::string admob_rewarded_interstitial = "ca-app-pub-3940256099942544/5354046379";
    std::string admob_rewarded_video = "ca-app-pub-3940256099942544/5224354917";
    std::string unityad_game_id = "1234567";
    // The video network serves test ads until a release build turns this off.
    bool unityad_test_mode = true;
    std::string publisher_name;
    std::string privacy_policy_url;
    std::string rate_us_url;
    std::string more_games_url;
    // The store's web pages: the rate-us page of `rate_us_package` and the publisher's page.
    std::string store_web_address = "https://play.google.com";
    std::string rate_us_package = "com.example.rescuebot";

    // Throws std::runtime_error naming the file and the field on a malformed file.
    static BuildSettings load(const std::filesystem::path& file);

    // The settings of this run: content/build-settings.json, read on first use.
    static const BuildSettings& get();
    static void set(BuildSettings settings);
};
