/*
 * Draws a read-only debug panel anew on each call, keeping no state of its own between calls. The
 * upper part takes the recent walk records and lists them grouped by walk. Below it, each section
 * picks the watched values whose names start with its owner's prefix and shows them in a
 * two-column table. A section therefore depends on the exact spelling of its prefix, including the
 * final dot.
 */
#include "app/play/AdInspector.h"

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/watch.h"
#include "game/ads/mediation/AdWalkLog.h"

namespace play {
namespace {

// The watched values under one owner, as "field  value" rows; absent owners show nothing.
void watched_rows(std::string_view prefix, bool skip_empty) {
    for (const std::string& name : engine::watched_names()) {
        // A list's length is plain to see beside it.
        if (name.rfind(prefix, 0) != 0 || name.ends_with(".size")) continue;
        const std::optional<std::string> value = engine::read_watched(name);
        if (!value || (skip_empty && value->empty())) continue;
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        // The prefix is known to match here, so skipping its length leaves the bare field name:
        // "AdIDs.x" under "AdIDs." shows as "x".
        ImGui::TextUnformatted(name.c_str() + prefix.size());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(value->c_str());
    }
}

void section(const char* title, std::string_view prefix, bool skip_empty = false) {
    if (!ImGui::CollapsingHeader(title, ImGuiTreeNodeFlags_DefaultOpen)) return;
    // ImGui wants EndTable only after a BeginTable that returned true, so this early return must
    // not call it.
    if (!ImGui::BeginTable(title, 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp))
        return;
    watched_rows(prefix, skip_empty);
    ImGui::EndTable();
}

void walks() {
    if (!ImGui::CollapsingHeader("Last walks", ImGuiTreeNodeFlags_DefaultOpen)) return;
    const std::vector<AdWalkRecord> records = AdWalkLog::recent();
    if (records.empty()) {
        ImGui::TextDisabled("no walk yet");
        return;
    }
    const char* columns[] = {"walk", "moment", "list", "pos", "key", "answer", "fall-back"};
    if (!ImGui::BeginTable("walks", 7, ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders |
                                           ImGuiTableFlags_SizingFixedFit))
        return;
    for (const char* c : columns) ImGui::TableSetupColumn(c);
    ImGui::TableHeadersRow();
    // Newest walk first, each walk's networks in the order it asked them.
    for (std::size_t end = records.size(); end > 0;) {
        // Walks back to the first record of the walk that ends at end. With walks 1, 1, 2, 2, 2
        // the first pass covers indexes 2 to 4, the next 0 and 1. This needs the records of one
        // walk to be adjacent.
        std::size_t begin = end;
        while (begin > 0 && records[begin - 1].walk == records[end - 1].walk) --begin;
        for (std::size_t i = begin; i < end; ++i) {
            const AdWalkRecord& r = records[i];
            ImGui::TableNextRow();
            const std::string cells[] = {std::to_string(r.walk), r.moment,  std::to_string(r.list),
                                         std::to_string(r.position), r.key, r.answer, r.fallback};
            for (const std::string& cell : cells) {
                ImGui::TableNextColumn();
                // Comparing addresses finds the answer column, index 5, so the word "shown" in
                // another column stays uncoloured.
                if (&cell == &cells[5] && cell == "shown")
                    ImGui::TextColored({0.4f, 0.9f, 0.4f, 1}, "%s", cell.c_str());
                else
                    ImGui::TextUnformatted(cell.c_str());
            }
        }
        end = begin;
    }
    ImGui::EndTable();
}

}  // namespace

void draw_ad_inspector() {
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({760, 640}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.9f);
    if (!ImGui::Begin("Ad inspector (F3)")) {
        // Unlike a table, a window needs its End even when Begin returns false.
        ImGui::End();
        return;
    }
    walks();
    section("Order lists", "AdOrder.");
    section("AdMob adapter", "Adscaller.");
    section("Audience Network", "FBEventHandler.");
    section("Audience Network banner", "FB_BannerEventHandler.");
    section("Mediation manager", "MainAdsManagerController.");
    section("Configuration loader", "ReaderXMLController.");
    section("Ad store (ids set, switches)", "AdIDs.", true);
    ImGui::End();
}

}  // namespace play
