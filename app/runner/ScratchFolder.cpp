/*
 * Owns a uniquely named temporary folder for its lifetime, making it on construction and deleting
 * it with its contents on destruction.
 */
#include "app/runner/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/storage/prefs.h"

namespace runner {

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string name = ((ec ? std::filesystem::path("/tmp") : base) / "rescuebot-run-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary data folder " + name + ": " + std::strerror(errno));
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    engine::prefs::close();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace runner
