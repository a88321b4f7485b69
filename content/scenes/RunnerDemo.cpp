// The runner's demo scene: the smallest set of objects that exercises every built-in runner
// command — a counting button, a hold-to-fill button, a panel that hides after a delay.
#include "content/scenes/scenes.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"

namespace content {
namespace {

// Holds the demo's state and does its work. The buttons only call its methods or flip its flag,
// and the watches read it through the static instance.
class DemoCounter : public engine::Component {
public:
    static inline engine::Instance<DemoCounter> instance;
    int clicks = 0;
    bool holding = false;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::Image> HoldFill;
    engine::Ref<engine::Object> Panel;

    void awake() override { instance = this; }
    void on_destroy() override {
        // Clears the pointer only if it is still this object, so destroying an old counter does
        // not wipe out a newer one that has taken its place.
        if (instance == this) instance = nullptr;
    }
    // Leaves the new count in three places: on screen, in the stored DemoClicks value and in the
    // log. The count starts from 0 with each new component, so the first click stores 1 whatever
    // was saved before.
    void Count() {
        ++clicks;
        CountText->text = std::to_string(clicks);
        engine::prefs::set_int("DemoClicks", clicks);
        engine::debug_log("demo click " + std::to_string(clicks));
    }
    // The delay is run by this component, which sits on the "Demo" object outside the panel it
    // hides.
    void HidePanelLater() { invoke(&DemoCounter::HidePanel, 2); }
    void HidePanel() { Panel->set_active(false); }
    void update() override {
        // Fills over two seconds while held; letting go early empties it.
        HoldFill->set_fill_amount(holding ? HoldFill->fill_amount() + engine::time().delta_time / 2
                                          : 0);
    }
};

engine::Button* button(const char* name, engine::Object* parent) {
    return engine::create_object(name, parent)->add_component<engine::Button>();
}

}  // namespace

// Wires the references before anything can be clicked; Count, HidePanel and update use them
// without null checks, so each must be set here.
void build_RunnerDemo() {
    engine::Object* canvas = engine::create_object("Canvas");
    auto* counter = engine::create_object("Demo")->add_component<DemoCounter>();
    counter->CountText = engine::create_object("CountText", canvas)->add_component<engine::Text>();
    counter->CountText->text = "0";
    counter->HoldFill = engine::create_object("HoldFill", canvas)->add_component<engine::Image>();
    counter->HoldFill->set_fill_amount(0);
    counter->Panel = engine::create_object("Panel", canvas);

    button("Count", canvas)->on_click = [counter] { counter->Count(); };
    // This button is a child of the panel, so it disappears together with it.
    button("HidePanelLater", counter->Panel.get())->on_click = [counter] { counter->HidePanelLater(); };
    auto* hold = button("Hold", canvas);
    // Press and release only set the flag; update does the filling and emptying on each frame.
    hold->on_press = [counter] { counter->holding = true; };
    hold->on_release = [counter] { counter->holding = false; };

    // The watches capture nothing and go through the instance, so they give no value once the
    // counter is destroyed instead of reading a dead pointer.
    engine::watch_value("DemoCounter.clicks", []() -> std::optional<std::string> {
        if (!DemoCounter::instance) return std::nullopt;
        return engine::watch_text(DemoCounter::instance->clicks);
    });
    engine::watch_value("DemoCounter.fill", []() -> std::optional<std::string> {
        if (!DemoCounter::instance) return std::nullopt;
        return engine::watch_text(DemoCounter::instance->HoldFill->fill_amount());
    });
}

}  // namespace content
