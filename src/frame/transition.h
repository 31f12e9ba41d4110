// Scene changes behind the loading screen.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "frame/scene_type.h"

namespace ostrel {

class Image;
class Label;

class Transition final : public Component {
public:
    using InLoad = Callback<>;

    static inline Ref<Node> canvasObject;
    // The scene asked for last, which may not have loaded yet.
    static inline Global<SceneType> currentSceneType{SceneType::ZorvexMap};

    // The old scene runs on until the bar is half full. A second call takes the place of the first.
    static void LoadLevel(SceneType level, float duration = 1, InLoad inLoad = {}, bool isLoad = true);

private:
    void onWake() override;
    Routine fade(SceneType level, float duration, InLoad inLoad, bool isLoad);
};

// The loading screen. It blocks touches from its first frame, before it can be seen.
class LoadingObj final : public Component {
public:
    static constexpr std::string_view kTemplate = "nuvoraPrefabs/nuvoraTransition";
    static constexpr float kFadeSeconds = 0.2f;

    static inline Ref<LoadingObj> instance;

    void layOut();

    void Init();
    void FillAnim(float value, float f);
    void ShowHide(float showValue);

private:
    std::vector<Picture> sprites_Img;
    Ref<Image> image;
    Ref<Image> fillImg;
    Ref<Label> fillText;
    int currentValue = 0;
    Ref<Node> canvasGroup;
};

}  // namespace ostrel
