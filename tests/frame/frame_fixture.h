/*
 * Gives the tests of the frame a running engine with its scenes registered, and helpers that act
 * as the player would: send input, find buttons by the name of their handler and read the labels.
 * Every input helper lets a frame pass, so its effect can be checked right after.
 */
#pragma once

#include "frame/frame.h"
#include "frame/panel_manager.h"
#include "frame/scene_type.h"
#include "support/engine_fixture.h"

namespace ostrel {

// The frame alone: the real start scene, and a home and a level scene that hold only a panel manager.
class FrameTest : public EngineTest {
protected:
    FrameTest() {
        registerFrame();
        for (const SceneType scene : {SceneType::ZorvexMap, SceneType::ZorvexGame}) {
            registerScene(std::string(sceneName(scene)), MyUiManager::addToScene);
        }
    }

    static Vec2 onScreen(const Node& node) { return camera().toScreen(node.worldPosition()); }

    void send(InputEvent::Kind kind, Vec2 at) {
        sendInput({.kind = kind, .position = at});
        runFrames(1);
    }
    void tap(Vec2 at) {
        // Press and release fall in separate frames.
        send(InputEvent::Kind::PointerDown, at);
        send(InputEvent::Kind::PointerUp, at);
    }
    void pressBack() {
        sendInput({.kind = InputEvent::Kind::KeyDown, .text = "Escape"});
        runFrames(1);
    }

    static std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : findLive<Label>()) texts.push_back(label->plainText());
        return texts;
    }

    static std::vector<Ref<Clickable>> buttonsBoundTo(std::string_view handler) {
        std::vector<Ref<Clickable>> buttons = findLive<Clickable>();
        std::erase_if(buttons, [handler](const Ref<Clickable>& button) {
            // The empty check must come first, since front() on an empty list is undefined. Only a
            // button's first handler counts.
            return button->handlers().empty() || button->handlers().front().name != handler;
        });
        return buttons;
    }
    static Vec2 placeOf(std::string_view handler, int index = 0) {
        // The index follows the order of findLive, and at() throws if there are too few buttons.
        return onScreen(buttonsBoundTo(handler).at(index)->node());
    }
};

}  // namespace ostrel
