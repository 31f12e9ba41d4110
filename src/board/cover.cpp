// One cover: its looks, and what a colour lock does with the pieces that reach it.
#include <algorithm>

#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/curtain.h"
#include "board/layer_depths.h"
#include "board/layer_effects.h"
#include "board/level.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/resources.h"
#include "resolution/effects.h"
#include "resolution/gravity.h"

namespace ostrel {

namespace {

constexpr int kLockPanelPicture = 26;
constexpr int kMostShownOnALock = 999;
constexpr Vec2 kDigitsPlace{0, -0.38f};
constexpr float kDigitWidth = 0.19f;
constexpr float kLockEffectSeconds = 0.8f;
constexpr float kPadlockBump = 1.15f;
constexpr float kPadlockBumpSeconds = 0.25f;

Picture pictureOf(std::string_view code) {
    return MyResources::GetTopImg(DataGameTop::GetKeyAndType_Int(code, DataGameTopType::type));
}

// Whether the cell belongs to a lock, in one of these places of its frame.
bool isLockPart(Cell cell, std::string_view places) {
    // Neighbours of an edge cell may lie outside the board, where there is no code to read.
    if (!LevelManager::instance->contains(cell)) return false;
    const std::string code = LevelManager::GetTopKey_0(cell.row, cell.col);
    return code::contains(code, code::kLockFamily) && code.find_first_of(places) != std::string::npos;
}

// The cell with the count shows the frame wherever the lock does not go on to its left or above it.
Picture headPicture(Cell cell, const std::string& letter) {
    // For the letter A, a cell with no lock part at its left or above takes the picture of NSUOA1.
    // With a part only above it takes NSUOA8, with one only at its left NSUOA2, and with both the
    // plain panel.
    const bool left = !isLockPart(cell.left(), "89");
    const bool top = !isLockPart(cell.up(), "1289");
    if (!left && !top) return MyResources::GetTopImg(kLockPanelPicture);
    const char side = left ? '8' : '2';
    return pictureOf(std::string(code::kLockFamily) + letter + (left && top ? '1' : side));
}

}  // namespace

void TopObj::InitTopObj(int row, int col, std::string_view code) {
    top.Position = {row, col};
    node().setName(std::string(code)).setPosition(DataManager::GetPositionByRowCol(row, col));
    node().setOrder(draw_order::kCovers).setDepth(layer_depth::kCover);
    img_ = node().addChild("Img").add<Sprite>();
    // Writes the picture through img_, so the sprite has to exist by now.
    RefreshKeyImg(code);
    // The head draws the whole curtain.
    if (code::contains(code, code::kCurtainFamily)) img_->picture = {};
    if (code::contains(code, code::kColourLockFamily)) initNSUOX();
}

// Changes only the code, the flags and the picture. The object stays in its cell, so a cover of
// several layers remains one cover to the grid and to the log of hits.
void TopObj::RefreshKeyImg(std::string_view code) {
    top.Key = code;
    b_RemoveBySkill = DataGameTop::flag(code, DataGameTopType::b_RemoveBySkill);
    b_RemoveByGroundSkill = DataGameTop::flag(code, DataGameTopType::b_RemoveByGroundSkill);
    b_DownMatch = DataGameTop::flag(code, DataGameTopType::b_DownMatch);
    img_->picture = pictureOf(code);
}

void TopObj::SetOrerinLayer(int order) {
    node().setOrder(order);
}

void TopObj::InitChuangLian(std::vector<Ref<TopObj>> body) {
    curtain_ = instantiate(MyResources::topChuangLianPrefab, node()).require<Fx_ChuangLian>();
    curtain_->Init(std::move(body), *this);
}

void TopObj::SubChuangLian() {
    curtain_->Sub();
}

// Sets up the one cell of a lock that carries the count. Other parts of its frame never come here,
// so their clearkey stays empty, which is how DesTopObj tells them apart.
void TopObj::initNSUOX() {
    LevelManager& level = *LevelManager::instance;
    level.isSuo = true;
    // The letter after the family's text: "A" for a code that begins with NSUOXA.
    clearkey = top.Key.substr(code::kColourLockFamily.size(), 1);
    img_->picture = headPicture(top.Position, clearkey);
    padlock_ = node().addChild("Img2").setDepth(-1);
    padlock_->add<Sprite>(pictureOf(top.Key));
    digits_ = padlock_->addChild("Count", kDigitsPlace);

    const auto setting = std::find_if(level.suoconfig.begin(), level.suoconfig.end(),
                                      [this](const auto& lock) { return lock.key == top.Key; });
    // Without a setting the count stays 0: no digits are shown, and clearTopSuo passes the lock
    // over.
    if (setting == level.suoconfig.end()) return;
    // The setting is the count, then the padlock's offset to the right and downward in half cells.
    // "12-1-3" asks for 12 pieces and hangs the padlock half a cell to the right and one and a
    // half cells down.
    const std::vector<std::string_view> fields = split(setting->value, '-');
    if (fields.size() < 3 || !parseInt(fields[0])) fail("the lock setting \"{}\" is damaged", setting->value);
    clearcount = parseInt(fields[0]).value_or(0);
    myTopSuoAddVectore = Vec2{parseFloat(fields[1]).value_or(0), -parseFloat(fields[2]).value_or(0)} *
                         (DataManager::gridSize / 2);
    padlock_->setPosition(myTopSuoAddVectore);
    setNumber(clearcount);
}

// At zero or below the old digits stay, since the lock is about to open.
void TopObj::setNumber(int count) {
    if (count <= 0) return;
    // The cap is for display only; clearcount keeps the full number.
    const std::string text = std::to_string(std::min(count, kMostShownOnALock));
    digits_->destroyChildren();
    // Centres the row: three digits stand at -0.19, 0 and 0.19.
    float x = -kDigitWidth * static_cast<float>(text.size() - 1) / 2;
    for (const char digit : text) {
        digits_->addChild("Digit", {x, 0}).add<Sprite>(MyResources::Number09[digit - '0']);
        x += kDigitWidth;
    }
}

// Counts one piece down and opens the lock when none is left. A lock that has opened lives on
// while it fades, but takeOff has already emptied its cell, so a late arrival ends at the first
// check.
void TopObj::show() {
    // Pieces may still arrive in the frame in which it opens.
    if (TopGeneration::instance->coverAt(top.Position) != this) return;
    setNumber(--clearcount);
    // Pieces can arrive faster than a bump lasts, so the running one is stopped before the scale
    // is set anew.
    tween::killAll(*padlock_);
    tween::scale(padlock_->setScale(kPadlockBump), 1, kPadlockBumpSeconds);
    if (clearcount <= 0) removeall();
}

// Opens the whole lock: this cell and every other lock part on the board whose code contains the
// same letter, whether or not it is connected to this one.
void TopObj::removeall() const {
    TopGeneration& covers = *TopGeneration::instance;
    AudioManage::Play3DME("obj_lock_open");
    FxGeneration::instance->play(kLockOpensEffect, node().position() + myTopSuoAddVectore,
                                 kLockEffectSeconds);
    std::vector<Cell> opened;
    for (const Cell cell : LevelManager::instance->cells()) {
        TopObj* cover = covers.coverAt(cell);
        if (cover == nullptr || !code::contains(cover->top.Key, code::kLockFamily) ||
            !code::contains(cover->top.Key, clearkey)) {
            continue;
        }
        tween::fade(cover->node(), 0, kLockEffectSeconds / 2);
        // The cell is free at once, while the node lasts just as long as its fade. This cover is
        // among those taken off, so the linger also keeps it alive until the method ends.
        covers.takeOff(*cover, kLockEffectSeconds / 2);
        opened.push_back(cell);
    }
    // Only once all are open, so that a match can reach across them.
    for (const Cell cell : opened) TopGeneration::releasePiece(cell);
    // Comes last, so that the search for falling pieces sees all the opened cells.
    DropManager::instance->StartDetectDrop(false);
}

}  // namespace ostrel
