// Walks the player through a level's tutorial script, the first time the level is started.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/cell.h"
#include "engine/core/global.h"
#include "engine/core/grid.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "play/tutorial_script.h"

namespace ostrel {

class GuideHandPoint;
class Label;
class Obj;

// Its node is switched on a moment into the level. It then runs, or removes itself.
class GuideUI final : public Component {
public:
    // Marks of a cell, and the one type of step in which the board answers to both.
    static constexpr std::string_view kTapCell = "1";
    static constexpr std::string_view kSwapCell = "2";
    static constexpr std::string_view kGoalsStep = "2";
    static constexpr std::string_view kBoosterTargetStep = "6";

    static inline Ref<GuideUI> instance;  // absent unless a tutorial is running
    static inline Global<bool> isGuideIng;
    static inline Global<bool> click11;  // the next press anywhere advances

    // The running tutorial, if there is one.
    static GuideUI* running() { return isGuideIng ? instance.get() : nullptr; }
    // The level that is being set up is going to run its tutorial.
    static bool isDue();
    // It is due, and has not begun. Until it does, nothing may disturb the board that it was written for.
    static bool isAwaited() { return isGuideIng && !instance; }
    // It is awaited, or pauses between two steps.
    static bool stepIsComing();

    void ClickNextStep();
    // The continue button.
    void ClickNextStepIE();
    // Advances after a pause.
    Routine Wait();
    // Lifts the step's cells above the mask; with `click`, also points at those to tap.
    void HightLayerShow(bool click);
    // Drops every lift, and hides the step.
    void ClearGridHightLayer();
    void Skip() { Close(); }

    int stepNumber = 1;  // of the next step to read
    std::string GuideType;
    Grid<std::string> GuideObj;  // the step's cell marks; empty when it has none
    int propsIndex = -1;         // the booster that the step asks for
    Ref<Obj> game1;              // the pieces of the swap that it asks for
    Ref<Obj> game2;

private:
    void onStart() override;
    void onUpdate() override;

    void NextData();
    void NextS();
    void Next(const GuideStep& step);
    void Close();
    bool hasStepsLeft() const { return stepNumber <= std::ssize(script_); }
    std::vector<Cell> cellsMarked(std::string_view mark) const;
    void askForSwap();
    void HandClickAnim(int boosterSlot);
    Routine keepLifted();

    // tutorial_layout.cpp
    void layOut();
    void showSpeech(const GuideStep& step);
    // Once the step has shown what it points at.
    void placeSpeech(const GuideStep& step);
    std::vector<Rect> speechParts() const;
    std::vector<Rect> pointedAt() const;
    Vec2 clearPlace(Vec2 wanted) const;

    std::vector<GuideStep> script_;
    RoutineHandle nextCor_;
    RoutineHandle lifting_;
    std::int64_t shownInFrame_ = 0;

    Ref<Node> scenery_;  // all that a step shows
    Ref<Node> mask_;
    Ref<Node> guiWarnPanel_;
    Ref<Label> guiWarnText_;
    Ref<Node> guiWarnBt_;
    Ref<Node> guiSkipBt_;
    Ref<Node> speaker_;
    Ref<GuideHandPoint> handPointAnim_;
};

}  // namespace ostrel
