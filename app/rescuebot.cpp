// rescuebot: `run` follows a script headless; `play` opens the window; `autoplay` lets the
// level bot play.
#include <iostream>
#include <string>

#include "app/autoplay/AutoplayCommand.h"
#include "app/runner/Session.h"
#ifdef RESCUEBOT_HAS_WINDOW
#include "app/play/PlayCommand.h"
#endif

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "run") return runner::run_main(argc - 2, argv + 2);
    if (mode == "autoplay") return autoplay::autoplay_main(argc - 2, argv + 2);
#ifdef RESCUEBOT_HAS_WINDOW
    if (mode == "play") return play::play_main(argc - 2, argv + 2);
#endif
    std::cerr << "usage: rescuebot run --script FILE [options]\n"
                 "       rescuebot autoplay [--mode city|jungle|all] [--levels A-B] [options]\n"
#ifdef RESCUEBOT_HAS_WINDOW
                 "       rescuebot play [--scene N] [options]\n"
#endif
        ;
    return 2;
}
