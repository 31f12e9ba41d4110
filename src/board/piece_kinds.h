// The small enumerations that describe a piece: what it is doing and what kind of special it is.
#pragma once

#include <string_view>

namespace ostrel {

enum class ObjState {
    None = 0,        // idle
    MoveIng = 1,     // a swap is playing
    Drop = 2,        // falling, or passing through a portal
    ReMoveIng = 3,   // marked for the next removal pass
    WaitRemove = 4,  // held: about to merge into a special piece, or to fire
    WaitSkillTwoRemove = 5,
    RemoveOK = 6,  // has left the board
    Finding = 7,
};

// The special kind of a piece, and also the cause of a hit (None: a match).
enum class SkillType {
    None = 0,
    X_SKILL = 1,    // plane
    H_SKILL = 2,    // clears its row
    V_SKILL = 3,    // clears its column
    L_SKILL = 4,    // bomb
    T_SKILL = 5,    // bomb
    C_SKILL = 6,    // colour bomb
    S_SKILL = 7,    // only a letter of the assisted refill
    CC_SKILL = 8,   // cause only: two colour bombs
    WJJ_SKILL = 9,  // cause only: a cannon shot
};

enum class SkillColor {
    _Red = 0,
    _Yellow = 1,
    _Blue = 2,
    _Green = 3,
    _Pink = 4,
    _Orange = 5,
    _Colour = 1000,
};

// What two swapped pieces fire together.
enum class SkillTypeMax {
    None = 0,
    C1 = 0,
    C2Max = 2,    // colour bomb + colour bomb
    C3Skill = 3,  // colour bomb + any other special piece
    H_V_HV4 = 4,  // line + line
    HL_VL5 = 5,   // line + bomb
    HL_VL6 = 6,   // bomb + bomb
    XX7 = 7,      // plane + plane
    XT8 = 8,      // plane + bomb
    XH9 = 9,      // plane + row
    XV10 = 10,    // plane + column
};

// Values of Obj::Data::type. Obstacles and items have types above the colour bomb's.
inline constexpr int kColourCount = 6;  // the plain colours are 0 to 5
inline constexpr int kColourBombType = 6;
inline constexpr int kPlacedSpecialType = 100;  // a special piece that no match made

constexpr bool isColourType(int type) {
    return type >= 0 && type < kColourCount;
}

constexpr std::string_view nameOf(ObjState state) {
    constexpr std::string_view kNames[] = {
        "None", "MoveIng", "Drop", "ReMoveIng", "WaitRemove", "WaitSkillTwoRemove", "RemoveOK", "Finding"};
    return kNames[static_cast<int>(state)];
}

constexpr std::string_view nameOf(SkillType kind) {
    constexpr std::string_view kNames[] = {"None",    "X_SKILL", "H_SKILL", "V_SKILL",  "L_SKILL",
                                           "T_SKILL", "C_SKILL", "S_SKILL", "CC_SKILL", "WJJ_SKILL"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace ostrel
