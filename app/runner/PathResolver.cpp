/*
 * Finds the one object a script means and throws rather than choosing among several. resolve_path
 * tries the tag form first, then a slash path, then a bare name; resolve_button builds on it and
 * narrows the result to a button. Failures that have candidates list them in the PathError, so the
 * script's writer can pick a fuller path.
 */
#include "app/runner/PathResolver.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace runner {
namespace {

// Names at most 12 objects; with 13 or more an ellipsis follows the twelfth.
std::string list_candidates(const std::vector<engine::Object*>& found) {
    std::string out;
    for (size_t i = 0; i < found.size() && i < 12; ++i)
        out += (i ? ", " : "") + found[i]->path() +
               (found[i]->active_in_hierarchy() ? "" : " (inactive)");
    if (found.size() > 12) out += ", …";
    return out;
}

// The object's own state is ignored, so a switched-off object under an active parent is still
// found and `inactive NAME` can hold. A root has no parent and passes.
bool parent_active(const engine::Object* o) {
    return !o->parent() || o->parent()->active_in_hierarchy();
}

}  // namespace

engine::Object& resolve_path(const std::string& path) {
    engine::World& w = engine::World::current();
    if (path.rfind("tag:", 0) == 0) {
        const std::string tag = path.substr(4);
        if (engine::Object* o = w.find_with_tag(tag)) return *o;
        throw PathError("no active object has the tag \"" + tag + "\"");
    }
    std::vector<engine::Object*> found, same_name;
    const size_t slash = path.find('/');
    if (slash != std::string::npos) {
        // "A/B/C" splits into root "A" and "B/C", searched below each root named "A". Inactive
        // parents do not matter here, unlike for a bare name.
        const std::string root = path.substr(0, slash);
        for (engine::Object* o : w.objects())
            if (!o->is_destroying() && !o->parent() && o->name() == root)
                if (engine::Transform* t = o->transform().find(path.substr(slash + 1)))
                    found.push_back(&t->object());
        if (found.size() == 1) return *found[0];
        if (found.empty()) throw PathError("no object at the path \"" + path + "\"");
        throw PathError("several objects at the path \"" + path + "\": " + list_candidates(found));
    }
    for (engine::Object* o : w.objects()) {
        if (o->is_destroying() || o->name() != path) continue;
        // Collected for the error message: it shows namesakes left out because their parent is
        // inactive.
        same_name.push_back(o);
        if (parent_active(o)) found.push_back(o);
    }
    if (found.size() == 1) return *found[0];
    if (found.empty())
        throw PathError("no object named \"" + path + "\" under an active parent" +
                        (same_name.empty() ? "" : "; candidates: " + list_candidates(same_name)));
    throw PathError("several objects named \"" + path + "\" under active parents: " +
                    list_candidates(found));
}

engine::Button& resolve_button(const std::string& path) {
    engine::Object& o = resolve_path(path);
    // A button on the object itself wins even if its descendants hold more.
    if (auto* b = o.get_component<engine::Button>()) return *b;
    auto buttons = o.get_components_in_children<engine::Button>(true);
    if (buttons.size() == 1) return *buttons[0];
    if (buttons.empty()) throw PathError("\"" + path + "\" holds no button");
    std::vector<engine::Object*> owners;
    for (auto* b : buttons) owners.push_back(&b->object());
    throw PathError("\"" + path + "\" holds several buttons: " + list_candidates(owners));
}

}  // namespace runner
