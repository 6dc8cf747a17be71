/*
 * Holds the preference values in memory and writes them through a SaveFolder if there is a folder.
 * Changes only set a flag; EndFrame or SaveNow passes them to the disk.
 */
#include "engine/storage/PrefStore.h"

#include "engine/storage/SaveFolder.h"

namespace brisken {

PrefStore::PrefStore(const std::string& folder) {
    if (folder.empty()) return;
    disk = std::make_unique<SaveFolder>(folder);
    values = disk->Load();
}

PrefStore::~PrefStore() {
    SaveNow();
}

const PrefValue* PrefStore::Find(std::string_view key) const {
    // Told of missing keys too.
    if (onRead) onRead(key);
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without isNew, setting a new key to 0 would not count as
    // a change.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    hasChanged = true;
}

void PrefStore::Erase(std::string_view key) {
    if (values.erase(std::string(key)) > 0) hasChanged = true;
}

void PrefStore::Clear() {
    values.clear();
    hasChanged = true;
}

void PrefStore::EndFrame() {
    if (isSaveWanted) StartSave();
}

void PrefStore::SaveNow() {
    WaitForDisk();  // a write under way may yet fail, and is then tried again
    StartSave();
    WaitForDisk();
}

void PrefStore::WaitForDisk() {
    if (disk) disk->WaitUntilWritten();
}

void PrefStore::StartSave() {
    // Unchanged values are written again if the last write failed.
    if (disk && (hasChanged || disk->HasLastWriteFailed())) disk->Write(values);
    hasChanged = false;
    isSaveWanted = false;
}

}  // namespace brisken
