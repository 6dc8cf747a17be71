#include "devtools/NetworkTest.h"

namespace brisken {

void NetworkTest::ClickTime() {}

void NetworkTest::ClickSignUp() {}

void NetworkTest::ClickLogin() {}

void NetworkTest::ClickTakeOver() {}

void NetworkTest::ClickUpdate() {}

void NetworkTest::ClickFindRival() {}

void NetworkTest::ClickBattleResult() {}

void NetworkTest::ClickGetProfileRanking() {}

void NetworkTest::ClickGetDailyRanking() {}

void NetworkTest::OnUpdate() {}

}  // namespace brisken
