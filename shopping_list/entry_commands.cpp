#include "shopping_list/today_list.h"

namespace shopping_list {
void TodayList::addSelectedItem() {}
void TodayList::addOneTimeItem() {}
void TodayList::removeCurrent() {}
void TodayList::modifyCurrent(bool) {}
bool TodayList::CheckForDuplicate(const std::string &) { return false; }
void TodayList::CenterOn(const std::string &) {}
} // namespace shopping_list
