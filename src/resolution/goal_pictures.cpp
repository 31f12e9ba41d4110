/*
 * Turns the code of a goal into the picture that stands for it, in the list or in flight.
 * goalPicture tries a short table of exceptions first, then the piece, cover and tile tables in
 * that order, and the first that knows the code decides. flyingGoalPicture adds one exception of
 * its own and leaves the rest to goalPicture.
 */
#include "resolution/goal_pictures.h"

#include "board/codes.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "frame/resources.h"

namespace ostrel {

namespace {

// Several codes may share one index: kChain1 to kChain4 all lead to picture 8 of kItems, so the
// four show the same goal.
struct OwnPicture {
    std::string_view key;
    MyResources::Pictures list;
    int index;
};

constexpr auto kItems = MyResources::R4SPrites;
constexpr auto kPieces = MyResources::objSprites;

// The goals that do not look like the piece of their code.
constexpr OwnPicture kOwnPictures[] = {
    {code::kPlateBlock, kItems, 0},    {code::kPostBuoy, kItems, 1},       {code::kStrongbox, kItems, 2},
    {code::kSlotBlock, kItems, 3},     {code::kGrassBlock, kItems, 4},     {code::kBarrel1, kItems, 6},
    {code::kBringDown, kItems, 7},     {code::kChain1, kItems, 8},         {code::kChain2, kItems, 8},
    {code::kChain3, kItems, 8},        {code::kChain4, kItems, 8},         {code::kMarkedGroup, kItems, 11},
    {code::kMarkedGroup2, kItems, 11}, {code::kToughChain1, kItems, 12},   {code::kToughChain2, kItems, 12},
    {code::kToughChain3, kItems, 12},  {code::kToughChain4, kItems, 12},   {code::kLamp1, kItems, 13},
    {code::kLamp2, kItems, 13},        {code::kLamp3, kItems, 13},         {code::kLamp4, kItems, 13},
    {code::kLamp5, kItems, 13},        {code::kLayeredGroup, kItems, 14},  {code::kLayeredGroup2, kItems, 14},
    {code::kBlastBlock, kItems, 15},   {code::kLauncherBlock, kItems, 16}, {code::kGem1, kItems, 17},
    {code::kWhale, kItems, 18},        {code::kFlapOpen, kItems, 19},      {code::kPuffer, kItems, 20},
    {code::kAmphora1, kPieces, 51},    {code::kAmphora2, kPieces, 51},     {code::kOysterShut, kPieces, 134},
};
constexpr int kFlyingBalloon = 10;

// These tiles are drawn plain, to lie behind pieces, and would be bare squares on their own.
Picture tileIcon(Picture tile) {
    if (tile == Picture("board/grass_1")) return "board/grass_goal";
    if (tile == Picture("board/coral_bed")) return "board/coral_goal";
    return tile;
}

}  // namespace

Picture goalPicture(std::string_view key) {
    for (const OwnPicture& own : kOwnPictures) {
        // Tried before the tables, so an entry here wins over the type number of its code:
        // kAmphora1 gives kPieces[51] whatever DataGameObj holds for it.
        if (own.key == key) return own.list[own.index];
    }
    // Pieces first: "B" and "D" are colours as well as a cover and a tile.
    if (DataGameObj::has(key)) return kPieces[DataGameObj::GetKeyAndType_Int(key, DataGameObjType::type)];
    if (DataGameTop::has(key)) {
        return MyResources::GetTopImg(DataGameTop::GetKeyAndType_Int(key, DataGameTopType::type));
    }
    // Only tiles go through tileIcon, which swaps two of them for goal versions.
    if (DataGameDown::has(key)) {
        return tileIcon(
            MyResources::GetDownImg(DataGameDown::GetKeyAndType_Int(key, DataGameDownType::type)));
    }
    fail("the goal \"{}\" is no piece, cover or tile", key);
}

// kBalloon has no entry in kOwnPictures, so picture 10 of kItems is used for it in flight only.
Picture flyingGoalPicture(std::string_view key) {
    return key == code::kBalloon ? kItems[kFlyingBalloon] : goalPicture(key);
}

}  // namespace ostrel
