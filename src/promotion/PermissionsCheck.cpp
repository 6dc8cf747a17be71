/*
 * Asks the platform's permission plugin about storage and keeps the answer that comes back through
 * a callback. Callers wait until IsCheckWait is false before reading IsPermit.
 */
#include "promotion/PermissionsCheck.h"

#include "engine/core/Log.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"

namespace brisken {

void PermissionsCheck::CheckPermissionContacts() {
    Permissions& permissions = Platform::GetPermissions();
    // Set before asking, so that an immediate answer is not overwritten; without the plugin
    // nothing is left waiting.
    mCheckWait = permissions.isAvailable;
    if (!permissions.isAvailable) return Log::Info("プラグインがない");
    permissions.CheckPermission("WRITE_EXTERNAL_STORAGE", {this, &PermissionsCheck::OnRequestPermissions});
}

void PermissionsCheck::OnRequestPermissions(std::string_view result) {
    mResult = result == "true";
    mCheckWait = false;
    Log::Info(mResult ? "結果:True" : "結果:False");
}

}  // namespace brisken
