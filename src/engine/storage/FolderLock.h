#pragma once

#include <string>

namespace brisken {

// Keeps other games out of a folder, which it creates if need be. The system lets go when the process ends in any
// way, so no stale lock is ever left. Throws std::runtime_error with a line for the player.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace brisken
