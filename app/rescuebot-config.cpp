// rescuebot-config: the command line of the ad configuration tool (see app/config/ConfigTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "app/config/ConfigTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ConfigTool::run(args, std::cout, std::cerr);
}
