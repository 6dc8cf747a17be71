#pragma once

#include <optional>
#include <string>

#include "engine/storage/PrefValues.h"

namespace brisken {

// One SQLite file of preferences.
class SaveFile {
public:
    explicit SaveFile(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }

    // Empty when the file holds no save. A damaged one is renamed, with a line on standard error.
    std::optional<PrefValues> Load();
    // Replaces the contents in one transaction. Throws std::runtime_error, leaving them as they were.
    void Write(const PrefValues& values) const;

private:
    std::optional<PrefValues> Read() const;
    void SetAside(const std::string& reason);

    std::string path;
    bool holdsDamagedSave = false;
};

}  // namespace brisken
