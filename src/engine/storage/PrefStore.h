#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/storage/PrefValues.h"

namespace brisken {

class SaveFolder;

// What stands behind Prefs. For the engine and its tools.
class PrefStore : public Service<PrefStore> {
public:
    // Without a folder the values live in memory only. Throws std::runtime_error when the folder cannot be had.
    explicit PrefStore(const std::string& folder);
    // Saves.
    ~PrefStore();

    const PrefValues& Values() const { return values; }
    const PrefValue* Find(std::string_view key) const;  // null when it is missing
    void Set(std::string_view key, PrefValue value);
    void Erase(std::string_view key);
    void Clear();

    void SaveAtEndOfFrame() { isSaveWanted = true; }
    void EndFrame();
    // Waits for the disk.
    void SaveNow();
    // Starts no save of its own.
    void WaitForDisk();

    std::function<void(std::string_view key)> onRead;  // lets a test learn which keys the game looks for

private:
    void StartSave();

    std::unique_ptr<SaveFolder> disk;
    PrefValues values;
    bool hasChanged = false;
    bool isSaveWanted = false;
};

}  // namespace brisken
