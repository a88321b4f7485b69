/*
 * Chains POSIX calls so that writing, flushing and renaming each run only if what came before
 * succeeded. A failure before the rename leaves the target as it was.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        // A signal interrupted the call before any byte was written, so the same bytes are tried
        // again.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        // write() may take only part: 4 of 10 bytes leaves 6 for the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& file, std::string_view bytes,
                           std::string* why) {
    const std::filesystem::path temp = file.string() + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when writing failed.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        if (why) *why = std::strerror(errno);
        ::unlink(temp.c_str());
    }
    return ok;
}

}  // namespace engine
