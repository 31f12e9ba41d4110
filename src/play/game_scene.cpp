#include "play/game_scene.h"

#include <algorithm>

#include "board/camera_fit.h"
#include "board/layer_effects.h"
#include "board/piece_pool.h"
#include "engine/engine.h"
#include "frame/backdrop.h"
#include "frame/draw_order.h"
#include "frame/panel_manager.h"
#include "home/cat/cat_tasks.h"
#include "home/rewards.h"
#include "home/top_bar.h"
#include "obstacles/breakage.h"
#include "play/display_layout.h"
#include "play/goal_banner.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/special_effects.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

// The reef follows the restoration of the player's home, and stays with the last picture.
int reefVariant() {
    return std::clamp(settings().getInt("NewMapID"), 0, kReefCount - 1);
}

// Every layer sits at the origin, unscaled, so that a cell's position means the same in all of them.
void addBoardLayers(Node& board) {
    board.addChild("Floor").add<GridGeneration>();
    board.addChild("Tiles").add<DownGeneration>();
    board.addChild("Pieces").add<PoolManager>();
    board.addChild("Covers").add<TopGeneration>();
    board.addChild("PieceBoard").add<ObjGeneration>();
    board.addChild("Specials").add<SkillManager>();
    board.addChild("Effects").add<FxGeneration>();
}

}  // namespace

void buildGameScene() {
    MyUiManager::addToScene();
    TopUIPanel::addToScene(false);
    RewardManager::addToScene();
    CatTaskManager::addToScene();
    addReefBackdrop(reefVariant());

    // Components start in the order in which they are added, and all the others need the level built.
    Node& rules = createNode("Level");
    auto& play = rules.add<GameManager>();
    rules.add<LevelManager>();
    rules.add<CameraTr>();
    rules.add<RemoveManager>();
    rules.add<DropManager>();

    Node& board = createNode("Board");
    addBoardLayers(board);
    createNode("Flights").add<FlyGeneration>();

    Node& canvas = createCanvas("Display", draw_order::kLevelDisplay);
    auto& display = canvas.add<GameUI>();
    display.boardRoot = board;
    layOutDisplay(display);
    layOutOccasionalWidgets(display);
    play.goalBanner = canvas.addChild("GoalBanner").add<GoalBanner>();
    display.GuideUIObj = canvas.addChild("Tutorial").fillParent().setActive(false);
    display.GuideUIObj->add<GuideUI>();
}

void registerGameTemplates() {
    registerPlainEffects();
    registerFlyers();
    registerLayerTemplates();
    registerSpecialTemplates();
    registerObstacleEffects();
}

}  // namespace ostrel
