// rescuebot-config: encrypt and decrypt configuration files, and check one by decrypting,
// parsing and showing what applying it as a given source would set. The pass phrase comes
// from --pass-file or RESCUEBOT_CONFIG_PASS, never from the command line, and is never
// printed. Exit status 0 on success, 1 for a file that fails, 2 for a wrong command line.
#pragma once

#include <ostream>
#include <span>
#include <string>

struct ConfigTool {
    static int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};
