#pragma once

#include <string>
#include <string_view>

#include "backend/Change.h"
#include "backend/Record.h"
#include "engine/core/DateTime.h"

namespace brisken {

// The client's copy of one record, with the changes that its next save will send.
class BackendObject {
public:
    // A record that its first save will make.
    explicit BackendObject(std::string className) : unsaved{std::move(className)} {}

    const std::string& ObjectId() const { return record.objectId; }
    // The backend's time of the last save, in UTC.
    DateTime UpdateDate() const { return DateTime(record.updateDate.ticks); }

    // Each leaves `value` alone and gives false when the key is missing or holds another type.
    bool Read(std::string_view key, int& value) const;
    bool Read(std::string_view key, std::string& value) const;
    bool Read(std::string_view key, DateTime& value) const;
    bool Read(std::string_view key, backend::GeoPoint& value) const;

    void Set(std::string_view key, backend::Value value);
    void Set(std::string_view key, DateTime date) { Set(key, backend::Date{date.Ticks()}); }
    // The backend adds 1 to whatever it holds at the save. A key rises once in a save, however often this is called.
    void Increment(std::string_view key);

private:
    friend class BackendClient;
    friend class FindRequest;
    friend class SaveRequest;

    backend::Record record;
    backend::Change unsaved;
};

}  // namespace brisken
