#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/FolderLock.h"
#include "engine/storage/SaveFile.h"

namespace brisken {

// The save on disk and its last good copy, both written by a thread of their own.
class SaveFolder {
public:
    static constexpr const char* SAVE_NAME = "save.db";
    static constexpr const char* COPY_NAME = "save-copy.db";

    explicit SaveFolder(const std::string& folder);
    // Finishes the writing that was asked for.
    ~SaveFolder();

    // Call it before the first Write.
    PrefValues Load();
    // Returns at once. Of several that queue up behind a slow disk, only the newest is written.
    void Write(PrefValues values);
    void WaitUntilWritten();
    bool HasLastWriteFailed() const { return hasFailed; }

private:
    void RunWriter();
    bool TryWrite(const SaveFile& file, const PrefValues& values) const;

    FolderLock lock;
    SaveFile save, copy;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PrefValues> queued;
    bool isWriting = false;
    bool isClosing = false;
    std::atomic<bool> hasFailed = false;
    std::thread writer;
};

}  // namespace brisken
