// Hands out the nodes that carry pieces, and takes back those of removed ones.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

struct ObjOutData {
    Ref<Node> game;
    std::string key;  // a wanted key, or empty
};

// Pieces are the only children of its node, which must sit at the origin, unscaled.
class PoolManager final : public Component {
public:
    static inline Ref<PoolManager> instance;

    // Handles to a returned piece stay good until it is taken out again; then they read as absent.
    ObjOutData OutObjStack();
    void AddObjStack(Node& game);
    void AddObjKey(std::string key);
    bool PDCon(std::string_view str) const;
    // Destroys what removed pieces have left behind.
    void EndClear();

private:
    void onAttach() override;

    std::vector<Ref<Node>> objPool;  // the last returned at the back
    std::deque<std::string> objPoolKeyStr;
};

}  // namespace ostrel
