/*
 * Reads today's tasks from UserData and their rules from DataCatTask, and adds the player's
 * actions to their progress. A CatTask carries only an id and looks up the rest on each call. The
 * manager sorts the tasks by kind when it starts, so a task that arrives later isn't counted by
 * it.
 */
#include "home/cat/cat_tasks.h"

#include <algorithm>

#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"

namespace ostrel {

std::vector<CatTask> CatTask::today() {
    std::vector<CatTask> tasks;
    for (std::string& id : UserData::DB_ToDayCatTask()) tasks.push_back({std::move(id)});
    return tasks;
}

CatTaskKind CatTask::kind() const {
    return static_cast<CatTaskKind>(DataCatTask::GetKeyAndType_Int(id, DataCatTaskType::TaskType));
}

int CatTask::target() const {
    return DataCatTask::GetKeyAndType_Int(id, DataCatTaskType::TaskNum);
}

int CatTask::progress() const {
    return UserData::DB_CatTaskValue(id);
}

void CatTask::advance(int amount) const {
    UserData::DB_CatTaskValue(id, amount, true);
}

bool CatTask::claimed() const {
    return UserData::DB_CatTaskGet(id);
}

void CatTaskManager::addToScene() {
    createNode("CatTasks").add<CatTaskManager>();
}

void CatTaskManager::onStart() {
    for (const CatTask& task : CatTask::today()) {
        std::vector<CatTask>& alike = type_key_Dic.at(static_cast<std::size_t>(task.kind()));
        // An id listed twice is kept once, or a single action would advance it twice.
        if (std::ranges::count(alike, task.id, &CatTask::id) == 0) alike.push_back(task);
    }
}

void CatTaskManager::RemoveObj(std::string_view objKey) {
    // Takes just the keys "A" to "D": "C" is two past ColourA, so it counts for ColourC.
    if (objKey.size() != 1 || objKey[0] < 'A' || objKey[0] > 'D') return;
    count(static_cast<CatTaskKind>(static_cast<int>(CatTaskKind::ColourA) + (objKey[0] - 'A')), 1);
}

void CatTaskManager::count(CatTaskKind kind, int amount) {
    if (!instance) return;
    for (const CatTask& task : instance->type_key_Dic.at(static_cast<std::size_t>(kind)))
        task.advance(amount);
}

}  // namespace ostrel
