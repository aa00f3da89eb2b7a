#include "shopping_list/today_list.h"

namespace shopping_list {
void TodayList::selectList() {}
void TodayList::clearList() {}
} // namespace shopping_list
