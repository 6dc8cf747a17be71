/*
 * Keeps a save and its copy through a background thread. Write only fills `queued`; RunWriter
 * takes it out and writes both files with the mutex released. Load reads the files on the caller's
 * thread, prefers the save, and rewrites both when they differ. The one condition variable wakes
 * the writer and those who wait for it, hence notify_all.
 */
#include "engine/storage/SaveFolder.h"

#include <cstdio>
#include <utility>

#include <fmt/core.h>

namespace brisken {

// The writer is the last member, so its thread starts when the others are ready.
SaveFolder::SaveFolder(const std::string& folder)
    : lock(folder), save(folder + "/" + SAVE_NAME), copy(folder + "/" + COPY_NAME), writer([this] { RunWriter(); }) {}

SaveFolder::~SaveFolder() {
    {
        const std::lock_guard guard(mutex);
        isClosing = true;
    }
    changed.notify_all();
    writer.join();
}

PrefValues SaveFolder::Load() {
    const std::optional<PrefValues> saved = save.Load();
    const std::optional<PrefValues> copied = copy.Load();
    if (!saved && !copied) return {};
    if (!saved) fmt::print(stderr, "brisken: going on from the last good copy, {}\n", copy.Path());

    const PrefValues& values = saved ? *saved : *copied;
    if (saved != copied) {
        Write(values);
        WaitUntilWritten();
    }
    return values;
}

void SaveFolder::Write(PrefValues values) {
    {
        const std::lock_guard guard(mutex);
        queued = std::move(values);
    }
    changed.notify_all();
}

void SaveFolder::WaitUntilWritten() {
    std::unique_lock guard(mutex);
    changed.wait(guard, [this] { return !queued && !isWriting; });
}

void SaveFolder::RunWriter() {
    std::unique_lock guard(mutex);
    while (true) {
        changed.wait(guard, [this] { return queued || isClosing; });
        // Tested before isClosing, so a set queued just before closing is still written.
        if (!queued) return;
        const PrefValues values = std::move(*queued);
        queued.reset();
        // `queued` is already empty here, so this flag is what keeps WaitUntilWritten waiting.
        isWriting = true;

        // Write can queue a newer set meanwhile. If the save fails, && leaves the copy untouched.
        guard.unlock();
        // One after the other, so that at any moment one of the two is not being touched.
        hasFailed = !(TryWrite(save, values) && TryWrite(copy, values));
        guard.lock();

        isWriting = false;
        changed.notify_all();
    }
}

bool SaveFolder::TryWrite(const SaveFile& file, const PrefValues& values) const {
    try {
        file.Write(values);
        return true;
    } catch (const std::runtime_error& error) {
        // Still holds the result of the previous round, so a run of failures is reported once.
        if (!hasFailed) {
            // Not fmt::print, which throws when standard error is on the same full disk.
            std::fprintf(stderr, "brisken: could not save to %s (%s); the previous save is kept\n", file.Path().c_str(),
                         error.what());
        }
        return false;
    }
}

}  // namespace brisken
