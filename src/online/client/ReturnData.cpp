/*
 * Resets a profile ranking to one zeroed row for each counter in NetworkFieldList, dropping
 * earlier rows and totals.
 */
#include "online/client/ReturnData.h"

#include "online/client/NetworkFieldList.h"

namespace brisken {

void ReturnData::ProfileRanking::Init() {
    *this = {};
    addressRankArray.resize(NetworkFieldList::AddressList.size());
    subjectRankArray.resize(NetworkFieldList::SubjectList.size());
    clubRankArray.resize(NetworkFieldList::ClubList.size());
}

}  // namespace brisken
