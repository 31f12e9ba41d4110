/*
 * Recycles piece nodes and keeps a queue of wanted keys. A returned node is switched off and
 * pushed on a stack; OutObjStack takes the latest one and passes the oldest wanted key along with
 * it. EndClear later sweeps up nodes whose cell now belongs to another piece.
 */
#include "board/piece_pool.h"

#include <algorithm>

#include "board/piece_board.h"
#include "engine/engine.h"

namespace ostrel {

namespace {

constexpr std::size_t kReserve = 20;

// A piece that still shows although another has taken its cell.
bool isLeftOver(const Node& node) {
    const Obj* piece = node.get<Obj>();
    if (piece == nullptr) return true;
    const Obj* standing = ObjGeneration::instance->pieceAt(piece->data.pos);
    // Nodes in the pool are inactive, so the sweep spares them.
    return node.active() && standing != nullptr && standing != piece;
}

}  // namespace

void PoolManager::onAttach() {
    instance = this;
}

ObjOutData PoolManager::OutObjStack() {
    // The last 20 stay in reserve: with 21 stored one is reused, with 20 a new one is built.
    // Entries whose node is gone are dropped on the way.
    while (objPool.size() > kReserve) {
        Node* node = objPool.back().get();
        objPool.pop_back();
        if (node == nullptr) continue;
        node->renew();
        node->setScale(1).setActive(true);
        ObjOutData out{node, {}};
        if (!objPoolKeyStr.empty()) {
            out.key = std::move(objPoolKeyStr.front());
            objPoolKeyStr.pop_front();
        }
        return out;
    }
    return {instantiate("piece", Obj::buildTemplate, node()), {}};
}

void PoolManager::AddObjStack(Node& game) {
    game.setName("pool").setActive(false);
    // Returning a node twice must not store it twice, or two pieces would share it.
    if (std::ranges::find(objPool, Ref<Node>(game)) == objPool.end()) objPool.emplace_back(game);
}

void PoolManager::AddObjKey(std::string key) {
    objPoolKeyStr.push_back(std::move(key));
}

bool PoolManager::PDCon(std::string_view str) const {
    return std::ranges::any_of(objPoolKeyStr, [str](const std::string& key) { return contains(key, str); });
}

void PoolManager::EndClear() {
    for (int i = 0; i < node().childCount(); ++i) {
        if (isLeftOver(node().child(i))) node().child(i).destroy();
    }
}

}  // namespace ostrel
