// Registers the watched values; the loader's read nothing once it is gone.
#include "game/ads/config/AdWatchedValues.h"

#include <string>
#include <utility>

#include "engine/core/watch.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/shared/AdIDs.h"

namespace {

// Hands the engine one getter per watched value, so each read sees the value of that moment and
// not a copy from registration. Static fields are captured by reference through watch_static().
// Fields of the loader go through watch_loader(), which looks the loader up again at each read
// because the object destroys itself when its work ends. Lists, the source type and the static
// adapter flag have getters of their own.
template <typename T>
void watch_static(const char* name, const T& field) {
    engine::watch_value(std::string("AdIDs.") + name,
                        [&field]() -> std::optional<std::string> { return engine::watch_text(field); });
}

// Owner is deduced apart from ReaderXMLController because a pointer to an inherited member has the
// type of the class that declares it: &ReaderXMLController::Game_UR belongs to a base, xmlpath to
// the controller itself. With the controller fixed as owner, deduction would fail for the
// inherited ones.
template <typename T, typename Owner>
void watch_loader(const char* name, T Owner::*field) {
    engine::watch_value(std::string("ReaderXMLController.") + name,
                        [field]() -> std::optional<std::string> {
                            // Must stay inside the lambda: a pointer taken at registration would
                            // dangle after the loader is destroyed.
                            ReaderXMLController* loader = ReaderXMLController::instance.get();
                            if (!loader) return std::nullopt;
                            return engine::watch_text(loader->*field);
                        });
}

const char* type_name(XMLType t) {
    switch (t) {
        case XMLType::local: return "local";
        case XMLType::Acount: return "Acount";
        case XMLType::Global: return "Global";
    }
    // Reached only by a value outside the three enumerators; it keeps every path returning a valid
    // string.
    return "";
}

}  // namespace

void register_ad_watched_values() {
    // Each name is paired with its field by hand, so a new AdIDs text needs both halves here to be
    // watched under the right name.
    const std::pair<const char*, const std::string*> texts[] = {
        {"Admobbanner", &AdIDs::Admobbanner}, {"Admobbanner2", &AdIDs::Admobbanner2},
        {"Admobbanner3", &AdIDs::Admobbanner3}, {"AdmobRec", &AdIDs::AdmobRec},
        {"AdmobRec2", &AdIDs::AdmobRec2}, {"AdmobRec3", &AdIDs::AdmobRec3},
        {"AdmobInterReward", &AdIDs::AdmobInterReward},
        {"AdmobInterReward2", &AdIDs::AdmobInterReward2},
        {"AdmobInterReward3", &AdIDs::AdmobInterReward3}, {"AdmobInter", &AdIDs::AdmobInter},
        {"AdmobInter2", &AdIDs::AdmobInter2}, {"AdmobInter3", &AdIDs::AdmobInter3},
        {"AdmobVideo", &AdIDs::AdmobVideo}, {"UnityId", &AdIDs::UnityId},
        {"FB_VideoId", &AdIDs::FB_VideoId}, {"FB_BannerId", &AdIDs::FB_BannerId},
        {"FB_2BannerId", &AdIDs::FB_2BannerId}, {"FB_3BannerId", &AdIDs::FB_3BannerId},
        {"FB_BannerRecId", &AdIDs::FB_BannerRecId}, {"FB_2BannerRecId", &AdIDs::FB_2BannerRecId},
        {"FB_3BannerRecId", &AdIDs::FB_3BannerRecId}, {"FB_InterId", &AdIDs::FB_InterId},
        {"FB_2InterId", &AdIDs::FB_2InterId}, {"FB_3InterId", &AdIDs::FB_3InterId},
        {"Account_Name", &AdIDs::Account_Name}, {"icon_linkKey", &AdIDs::icon_linkKey},
        {"fullinters_linkKey", &AdIDs::fullinters_linkKey},
    };
    // The dereference passes the AdIDs static itself, so the reference the getter keeps stays
    // valid after this local array is gone.
    for (const auto& [name, field] : texts) watch_static(name, *field);
    const std::pair<const char*, const bool*> switches[] = {
        {"checkAdIcon", &AdIDs::checkAdIcon}, {"checkFull_Exit", &AdIDs::checkFull_Exit},
        {"checkFull_Pause", &AdIDs::checkFull_Pause},
        {"checkFull_LevelMain", &AdIDs::checkFull_LevelMain},
        {"checkFull_SuccessFail", &AdIDs::checkFull_SuccessFail},
        {"icon_firstload", &AdIDs::icon_firstload},
        {"fullinters_firstload", &AdIDs::fullinters_firstload},
        {"icon_iterate", &AdIDs::icon_iterate}, {"fullinters_iterate", &AdIDs::fullinters_iterate},
        {"is_ParsingDone", &AdIDs::is_ParsingDone}, {"is_AdsOff", &AdIDs::is_AdsOff},
        {"Check_AB", &AdIDs::Check_AB}, {"Check_FB", &AdIDs::Check_FB},
        {"Check_Firebase", &AdIDs::Check_Firebase},
    };
    for (const auto& [name, field] : switches) watch_static(name, *field);
    // The lambda's return type makes a copy of the list, so the reader holds its own elements even
    // if the promotion lists are rebuilt later.
    engine::watch_list("AdIDs.Iconlist",
                       []() -> std::optional<std::vector<std::string>> { return AdIDs::Iconlist; });
    engine::watch_list("AdIDs.FullInst_list", []() -> std::optional<std::vector<std::string>> {
        return AdIDs::FullInst_list;
    });

    // Written out instead of using watch_loader() because the enum has to pass through type_name()
    // to become text.
    engine::watch_value("ReaderXMLController.type_xml", []() -> std::optional<std::string> {
        ReaderXMLController* loader = ReaderXMLController::instance.get();
        if (!loader) return std::nullopt;
        return type_name(loader->type_xml);
    });
    watch_loader("checkAdmob", &ReaderXMLController::checkAdmob);
    watch_loader("Game_UR", &ReaderXMLController::Game_UR);
    watch_loader("Account_UR", &ReaderXMLController::Account_UR);
    watch_loader("xmlpath", &ReaderXMLController::xmlpath);
    // A static member, so this one still has a value when no loader exists.
    engine::watch_value("ReaderXMLController.is_Available_adscallerobj",
                        []() -> std::optional<std::string> {
                            return engine::watch_text(ReaderXMLController::is_Available_adscallerobj);
                        });

    // Each getter captures list by value; a reference to the loop counter would dangle once the
    // loop ends.
    for (int list = 0; list < AdOrderHandler::list_count; ++list)
        engine::watch_list("AdOrder." + std::to_string(list),
                           [list]() -> std::optional<std::vector<std::string>> {
                               return ReaderXMLController::adorderhandler.elements(list);
                           });
}
