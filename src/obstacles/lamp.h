// A beacon of nine lights, nine cells large. It answers to one colour, which changes with every move.
#pragma once

#include <string>
#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

class obj_deng final : public Obstacle {
public:
    static constexpr int kLights = 9;

    using Obstacle::Obstacle;

    // The code's last digit is the first colour.
    void initData(std::string_view key);
    void changecolor();
    void Remove(const Hit& hit);
    // True when no light is left, which plays the break.
    bool PD_Count() const;

    int max = kLights;  // lights left
    int mycolor = 1;    // 1 to 4
    std::string mykey;  // the colour that a match must have; it follows mycolor half a second late

private:
    void ChangeColorInit();
    void IEKey();
    Routine IEChange();
    Routine ChangeColorLine();
    void dimLights(int tenths) const;

    std::vector<Ref<Node>> denglist_;
    FiringLog firings_;
};

}  // namespace ostrel
