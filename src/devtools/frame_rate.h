#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class Label;

// Measures the frame rate, and shows that of the last whole sample.
class ShowFPS : public Component {
public:
    float f_UpdateInterval = 0.5f;  // seconds in a sample
    Ref<Label> FPSTEXT;             // may be absent

protected:
    void onStart() override;

private:
    void onUpdate() override;
    void show(double framesPerSecond) const;

    double f_LastInterval = 0;  // when this sample began
    int i_Frames = 0;
};

// The same at half the frame rate, to see the game as a slow device shows it. No scene carries it.
class qkshowfpsx final : public ShowFPS {
private:
    void onStart() override;
};

}  // namespace ostrel
