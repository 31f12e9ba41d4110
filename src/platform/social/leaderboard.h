// The home screen's last page. The game never asks for a board: the native side sends one when it likes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/panel.h"

namespace ostrel {

class Image;
class Label;
class ScrollView;
class TextField;

// One row.
class PhbItem final : public Component {
public:
    // The first three rows carry medals.
    static PhbItem& addTo(Node& row, int index);

    void Init(std::string rank, const std::string& name, int score, bool isPlayer);

private:
    Ref<Image> image;
    Ref<Label> numText;  // the rank
    Ref<Label> nameText;
    Ref<Label> levelText;
};

class PhbUI final : public Component {
public:
    static inline Ref<PhbUI> action;

    static PhbUI& addTo(Node& room);
    // Keeps a board, and shows it if the page is there.
    static void store(std::string_view boardText);
    // The same for the built-in board.
    static void W();

    // The page has been turned to.
    void ClickInPhb();
    void CloseWait();
    void fillRows();

private:
    static constexpr float kRowHeight = 135;
    static constexpr float kExtraRowHeight = 130;

    void onStart() override;
    void makeRows();

    Ref<ScrollView> list_;
    Ref<Node> waitPanel;
    std::vector<Ref<PhbItem>> phbItems;
    Ref<PhbItem> playItem;  // follows the list when the player does not rank
    RoutineHandle waiting_;
};

// Asks for the name to show on the board.
class PhbNamePanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void ClickSave();

private:
    Ref<TextField> phbNameInput;
};

}  // namespace ostrel
