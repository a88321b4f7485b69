// rescuebot-config: the command line of the ad configuration tool (see game/ads/ConfigTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "game/ads/ConfigTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ConfigTool::run(args, std::cout, std::cerr);
}
