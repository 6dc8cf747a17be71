/*
 * Lets a routine sleep until its reply arrives, then turns that reply into objects or a saved
 * flag.
 */
#include "platform/backend/BackendRequest.h"

namespace brisken {

void BackendRequest::await_suspend(Routine::Frame frame) const {
    // The lambda holds its own share of the reply slot, so the wait outlives the request object.
    frame.promise().wait = Until([awaited = reply] { return awaited->has_value(); });
}

std::optional<std::vector<BackendObject>> FindRequest::await_resume() const {
    const backend::Reply& answer = reply->value();
    if (!answer.IsOk()) return std::nullopt;
    std::vector<BackendObject> objects;
    for (const backend::Record& record : answer.records) {
        BackendObject& object = objects.emplace_back(firstSave.className);
        object.record = record;
        object.unsaved = firstSave;
    }
    return objects;
}

bool SaveRequest::await_resume() const {
    const backend::Reply& answer = reply->value();
    // On failure the pending changes stay, so a later save can send them again. The object is held
    // by a bare pointer and must outlive the wait.
    if (!answer.IsOk() || answer.records.empty() || answer.records.front().objectId.empty()) return false;
    object->record = answer.records.front();
    object->unsaved = {object->unsaved.className};
    return true;
}

}  // namespace brisken
