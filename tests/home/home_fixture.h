#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/engine.h"
#include "frame/scene_type.h"
#include "home/home_screen.h"
#include "support/game_fixture.h"

namespace ostrel {

class HomeScreenTest : public GameTest {
protected:
    using Saved = std::initializer_list<std::pair<const char*, int>>;

    // Stores those values and loads the home screen afresh.
    void enterHome(Saved saved = {}) {
        LevelSceneUI::kLastVisit.set(static_cast<int>(utcMilliseconds() / 1000));  // no gift for coming back
        for (const auto& [key, value] : saved) settings().setInt(key, value);
        loadScene(sceneName(SceneType::ZorvexMap));
        drive("wait 1");
    }
    void turnTo(int page) { drive(fmt::format("click MainBtn::OnClickBtn {}\n wait 1", page + 1)); }

    // How often the list of that name in the driver's state holds the item.
    int countIn(const char* list, const std::string& item) {
        const Json items = state()[list];
        return static_cast<int>(std::count(items.begin(), items.end(), Json(item)));
    }
    bool offers(const std::string& handler) { return countIn("buttons", handler) > 0; }
    bool shows(const std::string& label) { return countIn("labels", label) > 0; }
};

}  // namespace ostrel
