#include "online/screens/OnlinePieChart.h"

namespace brisken {

void OnlinePieChart::Init(std::vector<float>, int) {}

void OnlinePieChart::Delete() {}

}  // namespace brisken
