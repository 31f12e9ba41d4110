#pragma once

#include <string>
#include <string_view>

// The codes that level files and tables use for what stands on a cell. docs/glossary.md describes them.
// A constant that ends in "Family" is not a code but the text that all the codes of a family contain.
namespace ostrel::code {

// A string_view that also converts to a string, so that it can be passed wherever a code is wanted.
struct Code : std::string_view {
    using std::string_view::string_view;
    operator std::string() const { return {data(), size()}; }  // NOLINT(google-explicit-constructor)
};

constexpr bool contains(std::string_view code, std::string_view family) {
    return code.find(family) != std::string_view::npos;
}

template <typename... Codes>
constexpr bool isAnyOf(std::string_view code, const Codes&... codes) {
    return ((code == std::string_view(codes)) || ...);
}

// In any layer.
inline constexpr Code kNone{"N"};
inline constexpr Code kOpen{"@"};         // a piece or a field that the level leaves open
inline constexpr Code kStartsEmpty{"G"};  // in a piece's field 3: no piece at the start
inline constexpr Code kAnchor{"1"};       // in a piece's field 1: the top left cell of a block

// Floors.
inline constexpr Code kFloor{"X"};
inline constexpr Code kPortalFloor{"W"};  // required under a portal exit
inline constexpr Code kEmptyFloor{"K"};   // starts without a piece
inline constexpr Code kBareFloor{"E"};    // no goal counts it and nothing is sown on it
inline constexpr Code kDropPoint{"D"};    // new pieces enter the cell below
inline constexpr Code kHole{"N"};         // pieces pass through
inline constexpr Code kRock{"R"};         // a hole that blocks

// Covers.
inline constexpr Code kCage{"B"};
inline constexpr Code kDoubleCage{"B1"};
inline constexpr Code kFoam{"NHTOP"};  // pieces fall under it
inline constexpr Code kInk{"NWK"};     // pieces fall under it
inline constexpr Code kShackle{"NTS"};
inline constexpr Code kDoubleShackle{"NTS1"};
inline constexpr Code kCurtainHead{"CL1"};
inline constexpr Code kCurtainBody{"CL2"};
inline constexpr Code kCurtainFamily{"CL"};
inline constexpr Code kLockFamily{"NSUO"};
inline constexpr Code kColourLockFamily{"NSUOX"};  // followed by the colour's letter

// Tiles.
inline constexpr Code kSpreadTile{"NDD1"};
inline constexpr Code kSettledTile{"D"};  // looks spread, but spreads no further
inline constexpr Code kGrass{"NDC1"};
inline constexpr Code kThickGrass{"NDC2"};
inline constexpr Code kPetals{"NZC1"};
inline constexpr Code kIce{"ICE1"};
inline constexpr Code kIceFamily{"ICE"};
inline constexpr Code kHoldsCollectFamily{"IC"};

// Portals.
inline constexpr Code kPortalExit{"A"};
inline constexpr Code kPortalEntry{"B"};

// Colours.
inline constexpr Code kRed{"A"};
inline constexpr Code kYellow{"B"};
inline constexpr Code kBlue{"C"};
inline constexpr Code kGreen{"D"};
inline constexpr Code kViolet{"E"};
inline constexpr Code kOrange{"F"};
inline constexpr Code kColourBomb{"G"};

// Goal pieces of the single-goal kinds.
inline constexpr Code kFallingFish{"H"};
inline constexpr Code kPearl{"J"};
inline constexpr Code kBottle1{"S1"};
inline constexpr Code kBottle2{"S2"};
inline constexpr Code kBottle3{"S3"};
inline constexpr Code kBottle4{"S4"};  // the last stage, which is collected
inline constexpr Code kStrawberryBox{"CM"};
inline constexpr Code kShoalFamily{"YU"};
inline constexpr Code kShoal1{"YU1"};
inline constexpr Code kSandcastle{"MB"};

// Blocks of several cells.
inline constexpr Code kPlateBlock{"NPANZI"};
inline constexpr Code kVault{"NBQL"};
inline constexpr Code kStrongbox{"NTM"};
inline constexpr Code kLauncherBlock{"NNW"};
inline constexpr Code kGrassBlock{"NCX"};
inline constexpr Code kSlotBlock{"NYS"};
inline constexpr Code kBlastBlock{"NBP"};
inline constexpr Code kStageBlock{"NTGH"};
inline constexpr Code kLampFamily{"NCD"};
inline constexpr Code kLamp1{"NCD1"};
inline constexpr Code kLamp2{"NCD2"};
inline constexpr Code kLamp3{"NCD3"};
inline constexpr Code kLamp4{"NCD4"};
inline constexpr Code kLamp5{"NCD5"};
inline constexpr Code kCannonFamily{"NWJJ"};

// Connected groups and chains.
inline constexpr Code kLayeredGroup{"NNT"};
inline constexpr Code kLayeredGroup2{"NNT2"};
inline constexpr Code kMarkedGroup{"NBZ"};
inline constexpr Code kMarkedGroup2{"NBZ2"};
inline constexpr Code kChainFamily{"NDJ"};
inline constexpr Code kChainBody{"NDJ0"};
inline constexpr Code kChain1{"NDJ1"};
inline constexpr Code kChain2{"NDJ2"};
inline constexpr Code kChain3{"NDJ3"};
inline constexpr Code kChain4{"NDJ4"};
inline constexpr Code kToughChainFamily{"NXDJ"};
inline constexpr Code kToughChainBody{"NXDJ0"};
inline constexpr Code kToughChain1{"NXDJ1"};
inline constexpr Code kToughChain2{"NXDJ2"};
inline constexpr Code kToughChain3{"NXDJ3"};
inline constexpr Code kToughChain4{"NXDJ4"};
inline constexpr Code kCoral5{"SJ5"};
inline constexpr Code kCoral10{"SJ10"};

// Emitters, converters and other active pieces.
inline constexpr Code kPostBuoy{"NE"};
inline constexpr Code kBinnacle{"NFEID"};
inline constexpr Code kWhale{"NGT"};
inline constexpr Code kFlapOpen{"NHDJ1"};
inline constexpr Code kFlapShut{"NHDJ2"};
inline constexpr Code kConverter{"NNG"};
inline constexpr Code kConverted1{"NNG1"};
inline constexpr Code kConverted2{"NNG2"};
inline constexpr Code kSower{"NYC"};
inline constexpr Code kHat{"NMAOZI"};
inline constexpr Code kLightning{"MQ"};
inline constexpr Code kStageItemFamily{"TGH"};
inline constexpr Code kStageItem1{"TGH1"};
inline constexpr Code kSpreaderFamily{"MFG"};
inline constexpr Code kSpreader1{"MFG1"};
inline constexpr Code kGift{"NFD"};
inline constexpr Code kGiftOpen{"NFD2"};

// Items and layered obstacles.
inline constexpr Code kBringDown{"NXN"};
inline constexpr Code kBalloon{"NQW"};
inline constexpr Code kCoin{"NGB"};
inline constexpr Code kPuffer{"NYZ"};
inline constexpr Code kEgg{"NJD"};
inline constexpr Code kHelmet{"NPIG"};
inline constexpr Code kOysterShut{"NDL1"};
inline constexpr Code kOysterOpen{"NDL2"};
inline constexpr Code kAmphora1{"NHP1"};
inline constexpr Code kAmphora2{"NHP2"};
inline constexpr Code kGem1{"NBS1"};
inline constexpr Code kGem2{"NBS2"};
inline constexpr Code kAnemone1{"NZHUA1"};
inline constexpr Code kAnemone2{"NZHUA2"};
inline constexpr Code kBarrel1{"NZZ1"};
inline constexpr Code kBarrel2{"NZZ2"};
inline constexpr Code kBarrel3{"NZZ3"};
inline constexpr Code kStoneFamily{"NST"};
inline constexpr Code kStone1{"NST1"};
inline constexpr Code kCrateFamily{"NMB"};

// Refill keys that make a special piece.
inline constexpr Code kSkillFamily{"SKILL"};
inline constexpr Code kSkillPlane{"SKILLX"};
inline constexpr Code kSkillLine{"SKILLHV"};

}  // namespace ostrel::code
