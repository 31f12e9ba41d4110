/*
 * Gives three of the task counters empty bodies that record nothing.
 */
#include "home/cat/cat_tasks.h"

namespace ostrel {

void CatTaskManager::RemoveObj(std::string_view /*objKey*/) {}
void CatTaskManager::TriggerSkill() {}
void CatTaskManager::UseProp() {}

}  // namespace ostrel
