/*
 * Sorts the manifest's loose rows into one table per list, so that a lookup by list and index is a
 * plain array access. The tables are built on the first lookup and point into the manifest, whose
 * rows must therefore stay where they are. The picture getters at the end rest on these lookups
 * and share their error.
 */
#include "frame/resources.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace ostrel {

namespace {

using Rows = std::vector<const ManifestRow*>;

// One list's rows by index, with null in its gaps.
const Rows& rowsOf(ResourceList list) {
    static const std::vector<Rows> lists = [] {
        std::vector<Rows> sorted(static_cast<std::size_t>(ResourceList::down_Anims) + 1);
        for (const ManifestRow& row : resourceManifest()) {
            Rows& rows = sorted.at(static_cast<std::size_t>(row.list));
            // The table may only grow, as rows come in any order: index 4 after index 9 keeps it
            // at 10 slots. Skipped slots stay null, which marks the gaps.
            rows.resize(std::max<std::size_t>(rows.size(), row.index + 1));
            rows[row.index] = &row;
        }
        return sorted;
    }();
    return lists.at(static_cast<std::size_t>(list));
}

}  // namespace

int resourceCount(ResourceList list) {
    return static_cast<int>(rowsOf(list).size());
}

bool hasResource(ResourceList list, int index) {
    return index >= 0 && index < resourceCount(list) && rowsOf(list)[index] != nullptr;
}

std::string_view resourceName(ResourceList list, int index) {
    if (!hasResource(list, index)) {
        fail("List {} of the resource manifest has no index {}", static_cast<int>(list), index);
    }
    return rowsOf(list)[index]->name;
}

Picture MyResources::GetObjImg_Light(int index) {
    // With 5 pictures, index 7 reads picture 4. A negative index, or the -1 that an empty list
    // gives, raises the error of resourceName.
    return objlightSprites[std::min(index, objlightSprites.size() - 1)];
}

Picture MyResources::GetRewardPropsSkillSprite(PropsSkillType booster) {
    switch (booster) {
        case PropsSkillType::PropsSkill_0:
        case PropsSkillType::PropsSkill_1:
        case PropsSkillType::PropsSkill_2:
        case PropsSkillType::PropsSkill_3: return GetRewardSprite(Ulti::PropsToRewardType(booster));
    }
    return {};
}

Picture MyResources::GetRewardPropsSkillSprite(PlayPropsSkillType booster) {
    switch (booster) {
        case PlayPropsSkillType::PlayPropsSkill_0:
        case PlayPropsSkillType::PlayPropsSkill_1:
        case PlayPropsSkillType::PlayPropsSkill_2: return GetRewardSprite(Ulti::PropsToRewardType(booster));
    }
    return {};
}

}  // namespace ostrel
