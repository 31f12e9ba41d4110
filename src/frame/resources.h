#pragma once

#include <array>
#include <string_view>

#include "data/kinds.h"
#include "engine/render/picture.h"
#include "frame/resource_manifest.h"

namespace ostrel {

enum class CornerDirectionType { Left, Top, Right, Bot };

// One list of the manifest. An index that the list lacks raises an error.
template <class Item>
class ResourceArray final {
public:
    explicit constexpr ResourceArray(ResourceList list) : list_(list) {}

    Item operator[](int index) const {
        const std::string_view name = resourceName(list_, index);
        return name.empty() ? Item() : Item(name);
    }
    bool has(int index) const { return hasResource(list_, index); }
    int size() const { return resourceCount(list_); }

private:
    ResourceList list_;
};

// The pictures and templates that tables and rules know by number or by role. Templates are paths for
// instantiate(); whoever draws one registers it under the path given here.
class MyResources final {
public:
    using Pictures = ResourceArray<Picture>;
    using Templates = ResourceArray<std::string_view>;

    static constexpr Pictures floorSprites{ResourceList::floorSprites};
    static constexpr Pictures downSprites{ResourceList::downSprites};
    static constexpr Pictures collectSprites{ResourceList::collectSprites};
    // By the same index: what shows of each over the pieces that hide it.
    static constexpr Pictures collectRims{ResourceList::collectRims};
    // The same without the face, for a rim whose top left corner another object touches.
    static constexpr Pictures collectPlainRims{ResourceList::collectPlainRims};
    static constexpr Pictures interiorEdge{ResourceList::interiorEdge};
    static constexpr Pictures lineEdge{ResourceList::lineEdge};
    static constexpr Pictures outSidelEdge{ResourceList::outSidelEdge};
    static constexpr Pictures objSprites{ResourceList::objSprites};
    static constexpr Pictures objlightSprites{ResourceList::objlightSprites};
    static constexpr Pictures topSprites{ResourceList::topSprites};
    static constexpr Pictures targetSprites{ResourceList::targetSprites};
    static constexpr Pictures targetSpritesBg{ResourceList::targetSpritesBg};
    static constexpr Pictures R4SPrites{ResourceList::R4SPrites};
    static constexpr Pictures Number09{ResourceList::Number09};
    static constexpr Pictures rewardProps{ResourceList::rewardProps};

    static constexpr std::array skillSprites_H{"pieces/special_row"};
    static constexpr std::array skillSprites_V{"pieces/special_column"};
    static constexpr std::array skillSprites_X{"pieces/special_plane"};
    static constexpr std::array skillSprites_L{"pieces/special_bomb"};
    static constexpr std::array skillSprites_T{"pieces/special_bomb"};
    static constexpr const char* skillSprites_C = "pieces/special_colour";

    static constexpr Templates obj_Anims{ResourceList::obj_Anims};
    static constexpr Templates top_Anims{ResourceList::top_Anims};
    static constexpr Templates down_Anims{ResourceList::down_Anims};

    static constexpr std::string_view C_ChangeAnimObj = "Prefabs/C_ChangeAnimObj";
    static constexpr std::string_view TskillAni0 = "Prefabs/TskillAni0";
    static constexpr std::string_view VskillAni0 = "Prefabs/VskillAni0";
    static constexpr std::string_view HskillAni0 = "Prefabs/HskillAni0";
    static constexpr std::string_view Flyfeijiobj1 = "Prefabs/Flyfeijiobj1";
    static constexpr std::string_view topChuangLianPrefab = "Prefabs/topChuangLianPrefab";
    static constexpr std::string_view h_Wave = "Prefabs/h_Wave";

    // The pieces' animator file.
    static constexpr std::string_view objAnimObj = "piece";

    static Picture GetFloorImg(int index) { return floorSprites[index]; }
    static Picture GetDownImg(int index) { return downSprites[index]; }
    static Picture GetCollectImg(int index) { return collectSprites[index]; }
    static Picture GetCollectRimImg(int index) { return collectRims[index]; }
    static Picture GetCollectPlainRimImg(int index) { return collectPlainRims[index]; }
    static Picture GetInteriorImg(CornerDirectionType side) { return interiorEdge[static_cast<int>(side)]; }
    static Picture GetLineImg(CornerDirectionType side) { return lineEdge[static_cast<int>(side)]; }
    static Picture GetOutSidelImg(CornerDirectionType side) { return outSidelEdge[static_cast<int>(side)]; }
    static Picture GetObjImg(int index) { return objSprites[index]; }
    // An index past the end reads the last picture.
    static Picture GetObjImg_Light(int index);
    static Picture GetTopImg(int index) { return topSprites[index]; }
    static Picture GetTargetSprite(int index) { return targetSprites[index]; }
    static Picture GetRewardSprite(int index) { return rewardProps[index]; }
    static Picture GetRewardSprite(RewardType type) { return rewardProps[static_cast<int>(type)]; }
    // None for a value that names no booster.
    static Picture GetRewardPropsSkillSprite(PropsSkillType booster);
    static Picture GetRewardPropsSkillSprite(PlayPropsSkillType booster);
    static std::string_view GetObj_Anim(int index) { return obj_Anims[index]; }
    static std::string_view GetDown_Anim(int index) { return down_Anims[index]; }
};

}  // namespace ostrel
