#pragma once

#include "frame/SingletonCustom.h"

namespace brisken {

// Asks whether the game may write pictures to the device's storage, and keeps the answer.
class PermissionsCheck : public SingletonCustom<PermissionsCheck> {
public:
    void CheckPermissionContacts();
    void OnRequestPermissions(std::string_view result);

    bool IsPermit() const { return mResult; }
    bool IsCheckWait() const { return mCheckWait; }

private:
    bool mResult = false;
    bool mCheckWait = false;
};

}  // namespace brisken
