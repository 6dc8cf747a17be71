#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include <fmt/core.h>

namespace brisken {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The lock is on the folder itself rather than on a file in it, so that it can be taken on a read-only disk.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
    }
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("another game is already running on the data folder {}", folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace brisken
