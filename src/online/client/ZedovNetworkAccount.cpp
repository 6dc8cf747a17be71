/*
 * Keeps the player's account on the backend and mirrors its ids in Prefs. Sign-up, login and
 * takeover end a successful save by giving the record to HoldMyObject, which fills myData and
 * myObject. UpdateUserDataAsync works on that held object, so one of the three has to succeed
 * first. The routines report their outcome through AccessEnd, and the times they write derive from
 * serverTime, which the clock code must have set.
 */
#include "backend/Secrets.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "online/client/UserDataKeys.h"
#include "online/client/ZedovNetwork.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"

namespace brisken {
namespace {

constexpr TimeSpan EDIT_LOCK = TimeSpan::FromDays(7);
constexpr int RESET_USER_ID_LENGTH = 20;

void SaveNameAndAddress(const UserData& user) {
    Prefs::SetString(ZedovNetwork::DEFINE_USER_NAME, user.userName);
    Prefs::SetInt(ZedovNetwork::DEFINE_USER_ADDRESS, user.address);
    Prefs::Save();
}

void SaveSignedUp(const std::string& userId) {
    Prefs::SetString(ZedovNetwork::DEFINE_USER_ID, userId);
    Prefs::SetInt(ZedovNetwork::DEFINE_SIGN_UP, 1);
    Prefs::Save();
}

std::string SaveNewTakeoverCode() {
    std::string code = ZedovNetwork::GenerateId(backend::TAKEOVER_CODE_LENGTH);
    Prefs::SetString(ZedovNetwork::DEFINE_TAKEOVER_ID, code);
    Prefs::Save();
    return code;
}

}  // namespace

std::string ZedovNetwork::GenerateId(int length) {
    // A negative length is raised to zero before it reaches SecureCode.
    return backend::SecureCode(std::max(length, 0));
}

void ZedovNetwork::LoadAccount() {
    userId = Prefs::GetString(DEFINE_USER_ID);
    takeoverId = Prefs::GetString(DEFINE_TAKEOVER_ID);
    // A code is made only when none is stored, so the device keeps its code from one launch to the
    // next.
    if (takeoverId.empty()) takeoverId = SaveNewTakeoverCode();
}

void ZedovNetwork::ChangeId(std::string id) {
    userId = std::move(id);
    takeoverId = SaveNewTakeoverCode();
    SaveSignedUp(userId);
}

void ZedovNetwork::DataReset() {
    // The zero time marks the stamina clock as not running. SaveStartHealTime does not call
    // Prefs::Save itself; the call inside SaveSignedUp comes after it.
    SaveStartHealTime(DateTime());
    userId = GenerateId(RESET_USER_ID_LENGTH);
    SaveSignedUp(userId);
}

Routine ZedovNetwork::SignUpAsync() {
    BackendObject user(USER_DATA_CLASS);
    argData.signUp.WriteProfile(user);
    user.Set(FIELD_NO_BATTLE, argData.signUp.noBattle);
    user.Set(FIELD_TAKEOVER_ID, takeoverId);
    user.Set(FIELD_USER_STATUS, static_cast<int>(USER_STATUS::NONE));
    user.Set(FIELD_BATTLE_WIN, 0);
    user.Set(FIELD_BATTLE_LOSE, 0);
    user.Set(FIELD_WIN_PERCENTAGE, GeoPoint());
    user.Set(FIELD_BATTLE_CHALLENGED, 0);
    user.Set(FIELD_EDITABLE_TIME, EndOfNewEditLock());
    user.Set(FIELD_LOGIN_TIME, serverTime - JAPAN_TIME_OFFSET);
    user.Set(FIELD_PLATFORM, static_cast<int>(myData.platform));
    user.Set(FIELD_GEO_POINT, GetGetPoint());
    const bool saved = co_await Platform::Backend().Save(user);
    // Up to here nothing local has changed, so a failed sign-up leaves userId, Prefs and myData as
    // they were.
    if (!saved) co_return AccessEnd(RESULT::FALSE);

    // The object was built without an id, so the id is read after the save, and before the object
    // is moved away below.
    userId = user.ObjectId();
    SaveSignedUp(userId);
    SaveNameAndAddress(argData.signUp);
    HoldMyObject(std::move(user));
    AccessEnd(RESULT::SUCCESS);
}

Routine ZedovNetwork::LoginAsync() {
    const auto query = backend::Query(USER_DATA_CLASS).Equal(FIELD_OBJECT_ID, userId).Limit(1);
    auto found = co_await Platform::Backend().Find(query);
    if (!found || found->empty()) co_return AccessEnd(RESULT::FALSE);

    // Anyone can find a player; it is this save that the backend grants to the owner alone.
    BackendObject& user = found->front();
    MarkLogin(user);
    const bool saved = co_await Platform::Backend().Save(user);
    if (saved) HoldMyObject(std::move(user));
    AccessEndWith(saved);
}

Routine ZedovNetwork::TakeOverAsync() {
    const auto query = backend::Query(USER_DATA_CLASS).Equal(FIELD_TAKEOVER_ID, argData.takeOver.takeOverId).Limit(1);
    auto found = co_await Platform::Backend().Find(query);
    if (!found) co_return AccessEnd(RESULT::FALSE);
    // An empty answer means the code matched nobody, which is told apart from a failed request;
    // LoginAsync reports FALSE for both.
    if (found->empty()) co_return AccessEnd(RESULT::NOT_FOUND);

    BackendObject& user = found->front();
    MarkLogin(user);
    user.Set(FIELD_TAKEOVER_ID, takeoverId);
    const bool saved = co_await Platform::Backend().Save(user);
    if (!saved) co_return AccessEnd(RESULT::FALSE);

    HoldMyObject(std::move(user));
    // Has to follow HoldMyObject, which refills myData from the record whose id is passed here.
    ChangeId(myData.userId);
    AccessEnd(RESULT::SUCCESS);
}

Routine ZedovNetwork::UpdateUserDataAsync() {
    if (!myObject) co_return AccessEnd(RESULT::FALSE);

    myData.WriteProfile(*myObject);
    myObject->Set(FIELD_NO_BATTLE, myData.noBattle);
    // The lock starts again only if the caller asks for it; otherwise the stored end time stays.
    if (argData.updateUser.editableTimeFlg) myObject->Set(FIELD_EDITABLE_TIME, EndOfNewEditLock());
    const bool saved = co_await Platform::Backend().Save(*myObject);
    if (!saved || !myObject->Read(FIELD_EDITABLE_TIME, myData.editableTime)) co_return AccessEnd(RESULT::FALSE);

    SaveNameAndAddress(myData);
    AccessEnd(RESULT::SUCCESS);
}

// In Japan time, nine hours ahead of what sign-up writes; the rival search is ordered by this key.
void ZedovNetwork::MarkLogin(BackendObject& user) const {
    user.Set(FIELD_BATTLE_CHALLENGED, 0);
    user.Set(FIELD_LOGIN_TIME, serverTime);
}

void ZedovNetwork::HoldMyObject(BackendObject user) {
    // Init reads the object, so it must come before the move.
    myData.Init(user);
    myObject = std::move(user);
}

DateTime ZedovNetwork::EndOfNewEditLock() const {
    // serverTime is in Japan time, so the offset comes off first: 09:00 on 10 March there gives a
    // lock that ends at 00:00 on 17 March in the backend's time.
    return serverTime - JAPAN_TIME_OFFSET + EDIT_LOCK;
}

// Every player sits at a random point, so those nearest to another random point are a random sample.
GeoPoint ZedovNetwork::GetGetPoint() {
    return {Random::Range(-90.f, 90.f), Random::Range(-180.f, 180.f)};
}

}  // namespace brisken
