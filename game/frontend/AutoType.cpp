/*
 * Moves the label's text into message, blanks the label, and lets a routine append it back one
 * character per letterPause.
 */
#include "game/frontend/AutoType.h"

#include "engine/ui/ui.h"

void AutoType::on_enable() {
    if (okBt) okBt->set_active(false);
    auto* ui = get_component<engine::Text>();
    message = ui->text;
    ui->text.clear();
    start_routine(TypeText());
}

engine::Routine AutoType::TypeText() {
    for (char c : message) {
        require_component<engine::Text>().text += c;
        co_await engine::seconds(letterPause);
    }
    if (okBt) okBt->set_active(true);
}
